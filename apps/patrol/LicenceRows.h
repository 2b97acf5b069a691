#pragma once
// The bot's rows for the driving-licence check: the check is opened in every questioning that
// offers it; a licence with a wrong entry on the card is declared suspicious, the entry marked and
// the driver arrested, any other licence approved.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> LicenceRows();
