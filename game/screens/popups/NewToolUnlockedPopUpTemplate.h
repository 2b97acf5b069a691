#pragma once

// The template of the new-tool pop-up (NewToolUnlockedPopUp::PATH), registered with the engine: a
// panel over the pop-ups' dimmed backdrop with a title, the tool's icon, name and description, and
// the no-thanks button that closes it.
class NewToolUnlockedPopUpTemplate {
public:
    static constexpr const char* TITLE_KEY = "ToolUnlock.Title";
    static constexpr const char* NO_THANKS_KEY = "ToolUnlock.NoThanks";

    NewToolUnlockedPopUpTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
