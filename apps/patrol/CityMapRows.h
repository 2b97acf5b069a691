#pragma once
// The bot's rows for the city map between levels: the money tutorial's collect, the start of the
// level from the map's start screen, and the way back to the patrol from the map screen.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> CityMapRows();
