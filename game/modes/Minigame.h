#pragma once
// Base of every play mode. Each play-mode scene holds one: before its first frame it registers its
// scene with the level manager, it shows its screen and announces itself when started, completes
// at most once through the game manager, pauses and resumes the objects registered with it, and
// offers a clean-up hook that runs before its scene is unloaded or reused. The two managers listen
// to the play modes' own events, so that the play-mode base includes neither of them. Main thread
// only.

#include <memory>
#include <optional>
#include <vector>

#include "game/common/MinigameType.h"
#include "game/modes/MinigameData.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Scene.h"

class IPausable;

class Minigame : public engine::MonoBehaviour {
public:
    // What a scene gives its play mode.
    struct SceneSettings {
        ::MinigameType type = ::MinigameType::PATROL;
        // The screen shown on start; none keeps the current screen.
        std::optional<GameScreenManager::ScreenID> screen;
        // Whether the level manager may unload the scene when it cleans up without forcing.
        bool isRemovable = true;
    };
    void Configure(const SceneSettings& settings);

    // Raised before a play mode's first frame with the play mode, its scene and whether it is
    // removable; the level manager registers it. Without a listener the play mode runs unmanaged.
    [[nodiscard]] static ZRCore::Event<Minigame*, engine::Scene, bool>& Registering();
    // Raised once per play mode on its completion; the game manager moves the game on.
    [[nodiscard]] static ZRCore::Event<>& Completed();

    [[nodiscard]] const std::shared_ptr<MinigameData>& Data() const noexcept { return m_minigameData; }
    [[nodiscard]] ::MinigameType MinigameType() const noexcept { return m_type; }
    [[nodiscard]] bool IsPaused() const noexcept { return m_isPaused; }

    // Replaces the current screen by the play mode's own, then announces the start.
    virtual void StartMinigame();
    // Completes the play mode through the game manager; a second call does nothing.
    virtual void MinigameComplete();
    // Runs before the scene is unloaded or reused.
    virtual void CleanUp() {}

    void Pause();
    void Play();
    // Each pausable is held once, in registration order.
    void RegisterPausable(IPausable* pausable);
    void RemovePausable(IPausable* pausable);

protected:
    // The registration step: raises Registering. Subclasses call it first.
    void Start() override;
    // A development aid: the minus key of a hardware keyboard pauses and resumes the registered
    // objects.
    void Update() override;

private:
    bool m_completed = false;
    bool m_isPaused = false;
    std::shared_ptr<MinigameData> m_minigameData;
    ::MinigameType m_type = ::MinigameType::PATROL;
    bool m_isRemovable = true;
    std::vector<IPausable*> m_pausables;
};
