#pragma once
// The bot's rows for the helicopter chase of a VIP level: the offer taken on the patrol (one try
// of its reward video per showing, then turned down when no video can be had), and the chase
// watched from the helicopter, whose crosshair fills on the chased car by itself, with the road
// block called and the continue pressed as each comes.

#include <vector>

#include "PlayPolicy.h"

[[nodiscard]] std::vector<PlayRow> HelicopterRows();
