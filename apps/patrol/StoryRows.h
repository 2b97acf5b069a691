#pragma once
// The bot's rows for the story levels: each stage's decision, taken as a player who knows the
// case takes it.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> StoryRows();
