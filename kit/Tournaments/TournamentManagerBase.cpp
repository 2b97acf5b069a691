/*
 * Runs a series of simulated tournaments from a configured list, with their progress kept in
 * BucketTournaments. ReadSettings fills the list, the loop index and the active flag on waking and
 * at each settings update. PopulateNewTournamentData copies one tournament's figures into the
 * bucket and creates its competitors; CompleteRound then advances the round or, at the final one,
 * the tournament index.
 */
#include "kit/Tournaments/TournamentManagerBase.h"

#include <algorithm>

#include "kit/Levels/SceneHandler.h"
#include "platform/engine/Object.h"
#include "platform/engine/maths/Random.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace ZRGameplay {

using ZRCore::Debugging::Debugger;

// Settings and life.

void TournamentManagerBase::RegisterBucket(ZRCore::SaveData::SaveDataManager& saveDataManager) {
    saveDataManager.RegisterBucket<BucketTournaments>();
}

void TournamentManagerBase::Awake() {
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    // The subscription covers later changes, the direct call below the settings that exist
    // already.
    m_settingsUpdated = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { ReadSettings(); });
    ReadSettings();
}

// The subscribed lambda holds this, so the subscription must not outlive the object.
void TournamentManagerBase::OnDestroy() { m_settingsUpdated.Reset(); }

// With no access object or no settings, the values read earlier stay in force.
void TournamentManagerBase::ReadSettings() {
    const ZRCore::Umbrella::VornaGameSettingsAccess* access = ZRCore::Umbrella::VornaGameSettings();
    if (const auto settings = access ? access->GetVornaGameSettings() : nullptr)
        ApplySettings(settings->gameplaySettings.tournamentSettings);
}

void TournamentManagerBase::ApplySettings(const ZRVorna::TournamentSettings& settings) {
    m_tournaments = settings.tournaments;
    m_loopIndex = settings.tournamentResetIndex;
    m_isActive = settings.tournamentIsActive;
}

// Starting a tournament.

void TournamentManagerBase::PopulateNewTournamentData(bool forceOverwrite) {
    if (!m_isActive) {
        Debugger::Error(
            "TournamentManager.PopulateNewTournamentData() is being called when tournaments are not active. Check "
            "game settings!");
        return;
    }
    // A tournament under way is replaced only when forced. With nothing stored both rounds default
    // to 1, which counts as final, so the very first call passes.
    if (!IsFinalRound() && !forceOverwrite) {
        Debugger::Error(
            "TournamentManager.PopulateNewTournamentData() is being called when with an active tournament. Doing "
            "this will overwrite the tournament data.");
        return;
    }
    int index = BucketTournaments::GetCurrentTournamentIndex(0);
    // The stored index can lie past a list that new settings have shortened. With 4 tournaments
    // and loop index 1, a stored 5 becomes 1, and is written back so that later reads agree.
    if (index >= static_cast<int>(m_tournaments.size())) {
        index = m_loopIndex;
        BucketTournaments::SetCurrentTournamentIndex(index);
    }
    const ZRVorna::Tournament* tournament = TournamentAt(index);
    // The list may be empty, or the loop index itself outside it; the stored title, rounds and
    // competitors are then left as they were.
    if (!tournament) {
        Debugger::Error("TournamentManager: no tournament is configured at index " + std::to_string(index));
        return;
    }
    BucketTournaments::SetCurrentTournamentTitle(tournament->tournamentClientID);
    // Rounds count from 1: with numberOfRounds 3, round 3 is the final one.
    BucketTournaments::SetCurrentTournamentCurrentRound(1);
    BucketTournaments::SetCurrentTournamentFinalRound(tournament->numberOfRounds);
    BucketTournaments::SetCurrentTournamentEliminationAmount(tournament->playersEliminatedPerRound);
    SetupCompetitors(tournament->playerStartAmount);
    // Comes last so that one save covers the figures and the competitors together.
    Save();
}

// Rounds.

bool TournamentManagerBase::CompleteRound(bool generateNewTournament) {
    // Answers true when the call finished the tournament. With 3 rounds, the calls in rounds 1 and
    // 2 answer false and the call in round 3 true.
    const int index = BucketTournaments::GetCurrentTournamentIndex(0);
    if (!IsFinalRound()) {
        BucketTournaments::SetCurrentTournamentCurrentRound(GetCurrentRound() + 1);
        return false;
    }
    // The record only rises: beating tournament 1 again after the loop leaves a record of 3 alone.
    // The default of -1 lets tournament 0 count.
    if (BucketTournaments::GetHighestBeatenTournamentIndex(-1) < index)
        BucketTournaments::SetHighestBeatenTournamentIndex(index);
    // With 4 tournaments and loop index 1, tournament 3 is followed by 1.
    BucketTournaments::SetCurrentTournamentIndex(WrapIndex(index + 1));
    // Needs no force, as the rounds still read as final here; it must follow the index change,
    // since it starts whichever tournament is stored.
    if (generateNewTournament) PopulateNewTournamentData(false);
    return true;
}

bool TournamentManagerBase::IsFinalRound() const { return GetCurrentRound() == GetFinalRound(); }

// Judged by the stored competitors, not the rounds: a list of one or none is no active tournament.
bool TournamentManagerBase::HasActiveTournament() const {
    return GetCompetitorData<TournamentCompetitorBase>().size() > 1;
}

int TournamentManagerBase::GetEliminationAmount() const {
    return BucketTournaments::GetCurrentTournamentEliminationAmount(0);
}

int TournamentManagerBase::GetCurrentRound() const { return BucketTournaments::GetCurrentTournamentCurrentRound(1); }

int TournamentManagerBase::GetFinalRound() const { return BucketTournaments::GetCurrentTournamentFinalRound(1); }

// Looked up in the present settings by index, not read from the stored title; empty when the index
// names no tournament.
std::string TournamentManagerBase::GetCurrentTournamentClientID() const {
    const ZRVorna::Tournament* tournament = TournamentAt(BucketTournaments::GetCurrentTournamentIndex(0));
    return tournament ? tournament->tournamentClientID : std::string();
}

int TournamentManagerBase::WrapIndex(int index) const {
    return index >= static_cast<int>(m_tournaments.size()) ? m_loopIndex : index;
}

// The pointer leads into m_tournaments, so it must not be kept across ApplySettings, which
// replaces the list.
const ZRVorna::Tournament* TournamentManagerBase::TournamentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tournaments.size())) return nullptr;
    return &m_tournaments[static_cast<std::size_t>(index)];
}

// Competitors.

void TournamentManagerBase::SetupCompetitors(int competitorCount) {
    std::vector<TournamentCompetitorBase> competitors;
    for (int i = 0; i < competitorCount; ++i) {
        std::string name = NextCompetitorName();
        // The fraction is the share left without a badge: at 0.25, a draw of 0.1 gives none and
        // 0.6 picks one.
        const bool withoutBadge = ZRCore::Random::value() < m_competitorBadgePercentage;
        competitors.emplace_back(std::move(name),
                                 withoutBadge ? TournamentCompetitorBase::NO_BADGE : GetRandomTournamentBadgeID());
    }
    StoreCompetitors(competitors);
}

// SetupCompetitors does not restart the count, so after "Competitor 8" the next tournament begins
// with 9.
std::string TournamentManagerBase::NextCompetitorName() { return "Competitor " + std::to_string(++m_competitorsNamed); }

BucketTournaments* TournamentManagerBase::Bucket() {
    BucketTournaments* bucket = BucketTournaments::GetBucket();
    if (!bucket) Debugger::Error("TournamentManager: the tournament bucket is not registered");
    return bucket;
}

void TournamentManagerBase::Save() {
    // Without a core object the save is skipped silently.
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

// Badges.

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetPlayersCurrentBadge() const {
    // Before any win the index is -1, for which the lookup answers null.
    return GetTournamentBadgeSprite(BucketTournaments::GetHighestBeatenTournamentIndex(-1));
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetCurrentTournamentSprite() const {
    return GetTournamentBadgeSprite(BucketTournaments::GetCurrentTournamentIndex(0));
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetTournamentBadgeSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tournamentBadges.size())) return nullptr;
    return m_tournamentBadges[static_cast<std::size_t>(index)];
}

int TournamentManagerBase::GetRandomTournamentBadgeID() const {
    // With no pictures there is no index to draw.
    if (m_tournamentBadges.empty()) return TournamentCompetitorBase::NO_BADGE;
    return ZRCore::Random::Range(0, static_cast<int>(m_tournamentBadges.size()));
}

// Results area.

void TournamentManagerBase::LoadTournamentArea(Callback callback) {
    const TournamentManagerBase* manager = Instance();
    if (!manager || !manager->m_resultsAreaScene.Exists()) {
        Debugger::Error("TournamentManager: no results-area scene to load");
        // The callback runs on this path too, so a caller waiting for it can go on.
        if (callback) callback();
        return;
    }
    SceneHandler::Instance()->LoadScenario(TOURNAMENT_AREA_KEY, manager->m_resultsAreaScene.GetName(),
                                           std::move(callback), false, false);
}

void TournamentManagerBase::UnloadTournamentArea(Callback callback) {
    // The key must match the one used for loading, as it names the scenario to unload.
    SceneHandler::Instance()->UnloadScenario(TOURNAMENT_AREA_KEY, std::move(callback));
}

}  // namespace ZRGameplay
