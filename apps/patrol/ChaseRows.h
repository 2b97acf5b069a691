#pragma once
// The bot's rows for the highway chase: the runner's and the robber's chase offers taken on the
// patrol, and the chase driven straight on after the suspect, which the chase car catches once it
// draws level.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> ChaseRows();
