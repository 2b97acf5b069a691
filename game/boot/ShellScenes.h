#pragma once

// The scenes of the play modes that have no content of their own yet, one row each of a table of
// scene name and play-mode settings: loading such a scene registers its play mode and nothing
// more.
class ShellScenes {
public:
    ShellScenes() = delete;

    // Registering again replaces the earlier builders.
    static void Register();
};
