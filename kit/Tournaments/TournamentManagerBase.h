#pragma once
// Simulated knockout tournaments: a configured series, each with a number of computer competitors,
// rounds and eliminations per round. The progress is kept in the tournament bucket, which a game
// that runs tournaments registers through RegisterBucket. A game derives its own manager to decide
// when a tournament starts, when a round ends and how the player fares; its competitor type (T
// below) derives from TournamentCompetitorBase. Main thread only.
//
// Index of sections: settings and life; starting a tournament; rounds; competitors; badges;
// results area.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/SceneReference.h"
#include "kit/Tournaments/BucketTournaments.h"
#include "kit/Tournaments/TournamentCompetitorBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/settings/GameplaySettings.h"

namespace ZRCore::SaveData {
class SaveDataManager;
}

namespace ZRGameplay {

template <typename T>
concept TournamentCompetitor = std::derived_from<T, TournamentCompetitorBase>;

class TournamentManagerBase : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* TOURNAMENT_AREA_KEY = "TOURNAMENT_AREA_KEY";

    // The manager that woke last; null when none lives.
    [[nodiscard]] static TournamentManagerBase* Instance() noexcept { return s_instance.Get(); }
    // For the game's bucket registration; the tournament state has nowhere to go without it.
    static void RegisterBucket(ZRCore::SaveData::SaveDataManager& saveDataManager);

    // Settings and life.
    [[nodiscard]] bool IsActive() const noexcept { return m_isActive; }
    // Takes the tournament series from the settings.
    void ApplySettings(const ZRVorna::TournamentSettings& settings);

    // Starts the tournament at the stored index (wrapping to the reset index past the last one):
    // its title, rounds and competitors, then saves. Refused, with an error, while tournaments are
    // off, and while a tournament runs unless forceOverwrite.
    void PopulateNewTournamentData(bool forceOverwrite);
    [[nodiscard]] bool IsFinalRound() const;
    // True while more than one competitor is stored.
    [[nodiscard]] bool HasActiveTournament() const;
    [[nodiscard]] int GetEliminationAmount() const;
    [[nodiscard]] int GetCurrentRound() const;
    [[nodiscard]] int GetFinalRound() const;
    // Empty when no tournament is configured at the current index.
    [[nodiscard]] std::string GetCurrentTournamentClientID() const;

    // Makes and stores that many competitors, named by NextCompetitorName, a share of them with a
    // random badge.
    virtual void SetupCompetitors(int competitorCount);

    // The result of a round. A failed player meets as many new competitors again, in the same
    // round, and nothing is saved. Otherwise the final round wins the tournament (true): the
    // highest beaten index rises, the next tournament becomes current and, when asked, starts;
    // an earlier round moves the round on (false). Saves when saveData.
    template <TournamentCompetitor T>
    bool CheckTournamentComplete(bool playerFailed, bool saveData, bool generateNewTournament) {
        if (playerFailed) {
            SetupCompetitors(static_cast<int>(GetCompetitorData<T>().size()));
            return false;
        }
        const bool won = CompleteRound(generateNewTournament);
        if (saveData) Save();
        return won;
    }

    // A new list of the stored competitors.
    template <TournamentCompetitor T>
    [[nodiscard]] std::vector<T> GetCompetitorData() const {
        const BucketTournaments* bucket = Bucket();
        return bucket ? bucket->GetList<T>(BucketTournaments::CURRENT_TOURNAMENT_COMPETITORS) : std::vector<T>();
    }
    // Removes the first stored competitor of the same name and badge.
    template <TournamentCompetitor T>
    void RemoveCompetitor(const T& competitor) {
        std::vector<T> competitors = GetCompetitorData<T>();
        for (auto it = competitors.begin(); it != competitors.end(); ++it)
            if (it->GetName() == competitor.GetName() && it->GetBadgeID() == competitor.GetBadgeID()) {
                competitors.erase(it);
                StoreCompetitors(competitors);
                return;
            }
    }

    // Badges: none when the index names no picture.
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetPlayersCurrentBadge() const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetCurrentTournamentSprite() const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetTournamentBadgeSprite(int index) const;
    [[nodiscard]] int GetRandomTournamentBadgeID() const;

    // Results area: the component the game stored, as T; null when none is stored or it is no T
    // (which is logged).
    template <typename T>
    [[nodiscard]] T* GetResultsArea() const {
        if (!m_resultsAreaComponent) return nullptr;
        T* typed = dynamic_cast<T*>(m_resultsAreaComponent.Get());
        if (!typed) ZRCore::Debugging::Debugger::Error("TournamentManager: the results area is of another type");
        return typed;
    }
    void SetResultsArea(engine::Component* component) { m_resultsAreaComponent = component; }
    // Loads the results-area scene of the live manager additively as its own scenario and calls
    // back once it is loaded; nothing happens (and the callback runs) without a manager or scene.
    static void LoadTournamentArea(Callback callback);
    static void UnloadTournamentArea(Callback callback);

    // Scene data.
    void SetResultsAreaScene(SceneReference scene) { m_resultsAreaScene = std::move(scene); }
    void SetCompetitorBadgePercentage(float percentage) noexcept { m_competitorBadgePercentage = percentage; }
    void SetTournamentBadges(std::vector<std::shared_ptr<engine::Sprite>> badges) { m_tournamentBadges = std::move(badges); }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The next simulated opponent's name. The opponent name list is the game's: a derived manager
    // answers from it; the base gives numbered names so that competitors stay apart.
    [[nodiscard]] virtual std::string NextCompetitorName();

    // The bucket, or null (logged) while it is not registered.
    [[nodiscard]] static BucketTournaments* Bucket();
    template <TournamentCompetitor T>
    static void StoreCompetitors(const std::vector<T>& competitors) {
        if (BucketTournaments* bucket = Bucket())
            bucket->SetList(BucketTournaments::CURRENT_TOURNAMENT_COMPETITORS, competitors);
    }

private:
    void ReadSettings();
    bool CompleteRound(bool generateNewTournament);
    // Past the last tournament, the series continues at the reset index.
    [[nodiscard]] int WrapIndex(int index) const;
    [[nodiscard]] const ZRVorna::Tournament* TournamentAt(int index) const;
    static void Save();

    static inline engine::Ref<TournamentManagerBase> s_instance;

    SceneReference m_resultsAreaScene;
    float m_competitorBadgePercentage = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> m_tournamentBadges;
    std::vector<ZRVorna::Tournament> m_tournaments;
    int m_loopIndex = 0;
    bool m_isActive = false;
    engine::Ref<engine::Component> m_resultsAreaComponent;
    int m_competitorsNamed = 0;
    ZRCore::Subscription m_settingsUpdated;
};

}  // namespace ZRGameplay
