#pragma once
// The test scene of the development widgets, registered in debug builds only: a canvas with the
// frame counter and the memory overlay, a touch heat map that records from the start, and a body
// steered by dragging. The game's own flow never loads it.

#include <string_view>

class DebugWidgetsScene {
public:
    static constexpr std::string_view NAME = "DebugWidgets";
    static constexpr int HEAT_MAP_COLUMNS = 9;
    static constexpr int HEAT_MAP_ROWS = 16;

    DebugWidgetsScene() = delete;

    // Registering again replaces the earlier builder.
    static void Register();
};
