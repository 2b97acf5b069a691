#pragma once
// The bot's rows for the patrol: the pedal, the scanner's aim onto a plate, the decision on the
// scanned driver and the loudspeaker of a pull-over.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> PatrolRows();
