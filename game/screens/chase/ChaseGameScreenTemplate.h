#pragma once

// The highway chase's screen template: the swipe hint and the escape feedback.
class ChaseGameScreenTemplate {
public:
    ChaseGameScreenTemplate() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
