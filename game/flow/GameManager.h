#pragma once
// The spine of the game: drives one level from its start to the reset for the next. It chooses what
// opens first (story level, city map or patrol), shows the start screen, starts the level's progress
// stage on the play tap, chains the play modes through a fade, completes the stage and the level,
// requests the interstitials of these moments and rebuilds the scene for the next level. The level
// and the play-mode scenes come from the level manager, the themes and lighting from the theme
// manager and the scene lighting. Main thread only.

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/base/Utils/MonoSingleton.h"

class GameManager : public ZRCore::Utils::MonoSingleton<GameManager> {
public:
    using Callback = std::function<void()>;

    static constexpr float ROLLING_CAR_DELAY = 0.5f;

    // Scene settings: the root canvas of the screen stack and the parent of the skyline.
    void SetCanvas(engine::ui::Canvas* canvas) noexcept { m_canvas = canvas; }
    void SetSkyLineParent(engine::Transform* parent) noexcept { m_skyLineParent = parent; }

    void LoadFirstMinigame(bool showInt);
    // Never at level 0; otherwise when the backend's city-map integration is on and enough levels
    // have passed since the last map.
    [[nodiscard]] bool ShouldStartWithCityMap() const;
    void PushStartScreen(bool cityMap);
    void LoadCityMapMinigame();
    // Back from the city map into the patrol, without a start-screen tap.
    void LoadPatrolMinigame();
    // The play tap: the progress stage starts on the first tap of a level only.
    void StartGame();
    void MinigameComplete();
    // True when the level is now complete.
    bool CompleteStage(bool forceComplete);
    void OnLevelProgressCompleted();
    void IncDay();
    void LevelCompleteReset();
    void FadeInComplete();
    void StartPoliceStoryStage(bool sendStartEvent);
    void FailPoliceStoryStage();
    void LoadChaseMiniGame(bool robber);
    void LoadVIPMiniGame();
    void LoadInPassport();
    // The next start screen opens the cosmetics screen first.
    void ForceIntoShop() noexcept { m_forceIntoShop = true; }
    void AddSkyline();
    void ShowSkyline(bool show);
    void RemoveSkyline();
    void HandleRollingCarInt();
    // False on robber and VIP levels.
    [[nodiscard]] bool CanUserInteract() const;
    // Raised under the fade of the reset after a completed level, before the play-mode scenes go;
    // the patrol puts its car back at the start. The patrol listens, so that the game manager,
    // which the patrol calls, does not include it.
    [[nodiscard]] static ZRCore::Event<>& LevelResetting();

    [[nodiscard]] bool GameStarted() const noexcept { return m_gameStarted; }
    [[nodiscard]] bool RobberChase() const noexcept { return m_robberChase; }
    [[nodiscard]] bool PlayedVIP() const noexcept { return m_playedVIP; }

protected:
    void Init() override;
    // Before the first frame: stage 0, the level chosen, its first play mode.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RollingCarRoutine();
    engine::Routine NextFrameThen(Callback action);
    // One frame later at the earliest.
    engine::Routine StartGameOnceThePatrolRegistered();

    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::Transform> m_skyLineParent;
    bool m_gameStarted = false;
    bool m_forceIntoShop = false;
    bool m_robberChase = false;
    bool m_playedVIP = false;
    ZRCore::Subscription m_minigameCompleted;
};
