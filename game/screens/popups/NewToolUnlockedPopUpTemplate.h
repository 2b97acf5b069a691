#pragma once

// The template of the new-tool pop-up (NewToolUnlockedPopUp::PATH), registered with the engine: a
// panel over the pop-ups' dimmed backdrop with a title, the tool's icon and frame animation, its
// name and description, the reward-video button, and the no-thanks button, hidden until the
// pop-up shows it.
class NewToolUnlockedPopUpTemplate {
public:
    static constexpr const char* TITLE_KEY = "ToolUnlock.Title";
    static constexpr const char* REWARD_KEY = "ToolUnlock.Claim";
    static constexpr const char* NO_THANKS_KEY = "ToolUnlock.NoThanks";

    NewToolUnlockedPopUpTemplate() = delete;

    // Also hooks the pop-up to the tool manager's unlocks. Registering again replaces the earlier
    // template.
    static void Register();
};
