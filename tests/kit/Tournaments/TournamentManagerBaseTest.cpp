/*
 * Drives a tournament manager through whole series and checks its state after each step, both
 * through its own getters and through the static ones of the saved bucket. The main fixture gives
 * the manager active settings and badges before a test starts a tournament, since starting depends
 * on those settings. From there each completion check either moves to the next round, repeats a
 * failed one or ends the tournament and selects the next. A second fixture runs the same manager
 * where the bucket is not registered.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Tournaments/BucketTournaments.h"
#include "kit/Tournaments/TournamentManagerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/kit/KitSaveDataFixture.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRGameplay {
namespace {

using Competitor = TournamentCompetitorBase;

// Three tournaments of 8, 6 and 4 competitors; the series continues at the second.
ZRVorna::TournamentSettings ThreeTournaments(bool active = true) {
    ZRVorna::TournamentSettings settings;
    settings.tournamentIsActive = active;
    // The index counts from 0, so 1 is silver: once gold is won the series goes on with silver and
    // bronze does not come back.
    settings.tournamentResetIndex = 1;
    // The differing round counts decide how many completion checks a win takes: two for bronze,
    // one for silver, three for gold.
    for (const auto& [id, competitors, rounds] :
         std::vector<std::tuple<std::string, int, int>>{{"bronze", 8, 2}, {"silver", 6, 1}, {"gold", 4, 3}}) {
        ZRVorna::Tournament tournament;
        tournament.tournamentClientID = id;
        tournament.playerStartAmount = competitors;
        tournament.numberOfRounds = rounds;
        tournament.playersEliminatedPerRound = 2;
        settings.tournaments.push_back(tournament);
    }
    return settings;
}

class TournamentManagerBaseTest : public zrtest::KitSaveDataFixture {
protected:
    void SetUp() override {
        KitSaveDataFixture::SetUp();
        m_manager = engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
        m_manager->ApplySettings(ThreeTournaments());
        // Each badge is a separate object, so comparing sprite pointers tells which index was
        // answered.
        m_manager->SetTournamentBadges({std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>(),
                                        std::make_shared<engine::Sprite>()});
    }

    // Reads the list from the manager on every call, so calls before and after a step can be
    // compared to see whether competitors were replaced or removed.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Competitor& competitor : m_manager->GetCompetitorData<Competitor>())
            names.push_back(competitor.GetName());
        return names;
    }
    // Plays every round of the current tournament and wins it.
    void WinTournament() {
        // The check does the work and the loop body stays empty: for gold it answers false, false,
        // then true. The first argument must stay false, because true marks a failed round, which
        // keeps the round number and would keep the loop from ending.
        while (!m_manager->CheckTournamentComplete<Competitor>(false, true, true)) {}
    }

    TournamentManagerBase* m_manager = nullptr;
};

TEST_F(TournamentManagerBaseTest, ANewTournamentTakesItsRoundsAndCompetitorsAndIsSaved) {
    m_manager->PopulateNewTournamentData(false);
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "bronze");
    EXPECT_EQ(BucketTournaments::CurrentTournamentTitle(), "bronze");
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);
    EXPECT_EQ(m_manager->GetFinalRound(), 2);
    EXPECT_EQ(m_manager->GetEliminationAmount(), 2);
    EXPECT_EQ(Names().size(), 8u);
    EXPECT_TRUE(m_manager->HasActiveTournament());
    // Badge ids may be 0 to 2, the indices of the three sprites, or -1, which matches none of
    // them.
    for (const Competitor& competitor : m_manager->GetCompetitorData<Competitor>())
        EXPECT_TRUE(competitor.GetBadgeID() >= -1 && competitor.GetBadgeID() < 3);

    // No save is requested before the restart, so the eight names can only come back if starting
    // the tournament stored them.
    Restart<>();
    EXPECT_EQ(Names().size(), 8u) << "saved when it started";
}

TEST_F(TournamentManagerBaseTest, RoundsLeadToAWinAndTheSeriesContinuesAtTheResetIndex) {
    m_manager->PopulateNewTournamentData(false);
    // Bronze has two rounds: the first check moves from round 1 to 2 and answers false, the second
    // completes the tournament and answers true.
    EXPECT_FALSE(m_manager->CheckTournamentComplete<Competitor>(false, true, true));
    EXPECT_EQ(m_manager->GetCurrentRound(), 2);
    EXPECT_TRUE(m_manager->IsFinalRound());
    EXPECT_TRUE(m_manager->CheckTournamentComplete<Competitor>(false, true, true));
    EXPECT_EQ(BucketTournaments::HighestBeatenTournamentIndex(), 0);
    // Winning moves on to silver by itself; the next wins need no further call to
    // PopulateNewTournamentData.
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "silver");
    EXPECT_EQ(m_manager->GetPlayersCurrentBadge(), m_manager->GetTournamentBadgeSprite(0));

    // Silver takes one round and gold three. After gold, index 2, the series returns to index 1.
    WinTournament();
    WinTournament();
    EXPECT_EQ(m_manager->GetCurrentTournamentClientID(), "silver") << "after the third, the second again";
    EXPECT_EQ(BucketTournaments::HighestBeatenTournamentIndex(), 2);
    // This win is silver's again, index 1, below the 2 already reached. It leaves gold as the
    // current tournament, hence sprite 2 below.
    WinTournament();
    EXPECT_EQ(BucketTournaments::HighestBeatenTournamentIndex(), 2) << "the highest beaten never falls";
    EXPECT_EQ(m_manager->GetCurrentTournamentSprite(), m_manager->GetTournamentBadgeSprite(2));
}

TEST_F(TournamentManagerBaseTest, AFailedRoundKeepsTheRoundAndMeetsNewCompetitors) {
    m_manager->PopulateNewTournamentData(false);
    // Passes round 1 first, so that the failure falls in round 2 and a fall back to round 1 would
    // show.
    m_manager->CheckTournamentComplete<Competitor>(false, true, false);
    const std::vector<std::string> before = Names();
    EXPECT_FALSE(m_manager->CheckTournamentComplete<Competitor>(true, true, false));
    const std::vector<std::string> after = Names();
    EXPECT_EQ(m_manager->GetCurrentRound(), 2);
    ASSERT_EQ(after.size(), before.size());
    for (const std::string& name : after)
        EXPECT_EQ(std::count(before.begin(), before.end(), name), 0) << name << " met again";
}

TEST_F(TournamentManagerBaseTest, StartingWhileOffOrDuringATournamentIsRefused) {
    m_manager->ApplySettings(ThreeTournaments(false));
    // True forces a start over a running tournament, as the end of this test shows, but it does
    // not override settings that are switched off.
    m_manager->PopulateNewTournamentData(true);
    EXPECT_FALSE(m_manager->HasActiveTournament());
    EXPECT_TRUE(Logged("is being called when tournaments are not active"));

    m_manager->ApplySettings(ThreeTournaments());
    m_manager->PopulateNewTournamentData(false);
    m_manager->PopulateNewTournamentData(false);
    EXPECT_TRUE(Logged("is being called when with an active tournament"));
    EXPECT_EQ(m_manager->GetCurrentRound(), 1);
    // Taken after the refused second start, so the only thing that can change the names is the
    // forced one.
    const std::vector<std::string> running = Names();
    m_manager->PopulateNewTournamentData(true);
    EXPECT_NE(Names(), running) << "forced over the running tournament";
}

TEST_F(TournamentManagerBaseTest, ARemovedCompetitorLeavesTheStoredList) {
    m_manager->PopulateNewTournamentData(false);
    // A copy of the list, so entry 3 can still be read after the manager has removed that
    // competitor from its own.
    const std::vector<Competitor> competitors = m_manager->GetCompetitorData<Competitor>();
    m_manager->RemoveCompetitor(competitors[3]);
    const std::vector<std::string> remaining = Names();
    EXPECT_EQ(remaining.size(), 7u);
    EXPECT_EQ(std::count(remaining.begin(), remaining.end(), competitors[3].GetName()), 0);
}

// The game registers no tournament bucket: a manager of such a game logs rather than fails.
class TournamentWithoutBucketTest : public zrtest::SaveDataFixture {};

TEST_F(TournamentWithoutBucketTest, AManagerWithoutItsBucketReportsIt) {
    auto* manager = engine::GameObject::Create("Tournaments")->AddComponent<TournamentManagerBase>();
    manager->ApplySettings(ThreeTournaments());
    manager->PopulateNewTournamentData(false);
    // The settings are active here, so it is the absent bucket and not a switched-off series that
    // leaves no tournament running.
    EXPECT_FALSE(manager->HasActiveTournament());
    EXPECT_TRUE(Logged("the tournament bucket is not registered"));
}

}  // namespace
}  // namespace ZRGameplay
