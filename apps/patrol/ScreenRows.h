#pragma once
// The bot's rows for the screens and pop-ups between and over the play modes: the start screen,
// the shop and leaderboard it leads to, the level's end and its rewards, and the pop-ups of any moment.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> ScreenRows();
