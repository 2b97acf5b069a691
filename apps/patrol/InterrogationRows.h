#pragma once
// The bot's rows for the questioning of a stopped driver: the bribe and the decision.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> InterrogationRows();
