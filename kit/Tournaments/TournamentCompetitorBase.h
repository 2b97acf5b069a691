#pragma once
// A simulated competitor of a tournament, stored with the tournament's state. A game whose
// competitors carry more extends it, listing its own fields with ZR_FIELDS_WITH_BASE.

#include <string>
#include <utility>

#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct TournamentCompetitorBase {
    // The badge id of a competitor without a badge.
    static constexpr int NO_BADGE = -1;

    TournamentCompetitorBase() = default;
    TournamentCompetitorBase(std::string name, int badgeID)
        : m_competitorName(std::move(name)), m_tournamentBadgeID(badgeID) {}
    virtual ~TournamentCompetitorBase() = default;

    [[nodiscard]] const std::string& GetName() const noexcept { return m_competitorName; }
    // An index into the manager's badge pictures, NO_BADGE for none.
    [[nodiscard]] int GetBadgeID() const noexcept { return m_tournamentBadgeID; }

    // The stored field names; stored lists are read back by them.
    std::string m_competitorName;
    int m_tournamentBadgeID = NO_BADGE;

    ZR_FIELDS(m_competitorName, m_tournamentBadgeID)
};

}  // namespace ZRGameplay
