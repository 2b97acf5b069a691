#pragma once

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

// The simulated leaderboard shown after a level.
struct LeaderboardSettings : ZRServer::Requests::ServerObject<LeaderboardSettings> {
    int topPlayerScore = 50000;
    int totalPlayers = 10000;
    float scoreMultiplier = 10.0f;  // applied to the player's score on the board
    bool enabled = false;

    ZR_SERVER_FIELDS(topPlayerScore, totalPlayers, scoreMultiplier, enabled)
};

}  // namespace ZRVorna
