#pragma once
// Gameplay switches of the game's settings object, with the simulated tournaments.

#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

struct Tournament : ZRServer::Requests::ServerObject<Tournament> {
    std::string tournamentClientID;  // the title id
    int playersEliminatedPerRound = 0;
    int playerStartAmount = 0;  // simulated competitors at the start
    int numberOfRounds = 0;     // the final round

    ZR_SERVER_FIELDS(tournamentClientID, playersEliminatedPerRound, playerStartAmount, numberOfRounds)
};

struct TournamentSettings : ZRServer::Requests::ServerObject<TournamentSettings> {
    bool tournamentIsActive = false;
    int tournamentResetIndex = 0;  // where the sequence starts again after the last tournament
    std::vector<Tournament> tournaments;

    ZR_SERVER_FIELDS(tournamentIsActive, tournamentResetIndex, tournaments)
};

struct GameplaySettings : ZRServer::Requests::ServerObject<GameplaySettings> {
    bool enableBankAnalytics = false;
    int repeatLastXLevels = 0;  // the level order loops over this many last levels once used up
    TournamentSettings tournamentSettings;

    ZR_SERVER_FIELDS(enableBankAnalytics, repeatLastXLevels, tournamentSettings)
};

}  // namespace ZRVorna
