#pragma once

// The city map screen's content: the money counter in the top corner and the exit button.
class CityMapScreenTemplate {
public:
    CityMapScreenTemplate() = delete;

    static void Register();
};
