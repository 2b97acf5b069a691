#pragma once

// The templates of the screens the screen table still names but no flow opens (game over, level
// select, stage complete and the plain play-mode screen), registered with the engine under their
// resource paths.
class ShellScreenTemplates {
public:
    ShellScreenTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};
