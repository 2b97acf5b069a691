#pragma once
// The level's progress bar. Decisions about drivers fill it by the values of the backend tuning
// block; a play mode that ends asks it whether the bar is full, and a full bar empties and
// completes the stage, and with it the level, through the game manager. Two smoothed copies of
// the value are shown: the pre-bar runs ahead to the new value, then the main bar follows it.
// The progress lives in memory only and starts at 0. Main thread only.

#include <utility>

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/base/Utils/MonoSingleton.h"

class ProgressionManager : public ZRCore::Utils::MonoSingleton<ProgressionManager> {
public:
    static constexpr float MAX_LEVELPERCENT = 1.0f;

    // The handler of the decisions: adds the choice's value when it gives progression.
    void OnActionComplete(PlayerChoice criteria, bool giveProgression, MinigameType type);
    // Multiplied on the first level by the game's first-level multiplier; the bar never passes 1.
    void AddToProgress(float progress);
    // Whether the choice's value would fill the bar; CHASE counts as nothing here, though it adds
    // its value when made, and the first-level multiplier is left out.
    [[nodiscard]] bool WillLevelComplete(PlayerChoice playerChoice) const;
    // A full bar empties and completes the stage; answers whether it was full.
    bool CheckLevelComplete();
    // CheckLevelComplete after time seconds of game time.
    void DelayedCheckMiniGameComplete(float time);

    [[nodiscard]] float ProgressionBarPercent() const noexcept { return m_smoothedProgressionBarPercent; }
    [[nodiscard]] float PreProgressionBarPercent() const noexcept { return m_smootherPreProgressionBarPercent; }
    // The bar's value itself, which the displayed bars move toward.
    [[nodiscard]] float LevelProgressionPercent() const noexcept { return m_levelProgressionPercent; }

    // Scene settings.
    void SetHapticsTimer(engine::AnimationCurve hapticsTimer) { m_hapticsTimer = std::move(hapticsTimer); }
    void SetFillBarSpeeds(float preFillBarSpeed, float fillBarSpeed) noexcept {
        m_preFillBarSpeed = preFillBarSpeed;
        m_fillBarSpeed = fillBarSpeed;
    }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    class RunningFill;

    engine::Routine FillPreBar();
    engine::Routine FillBar();
    engine::Routine HapticPulse(float delay);
    engine::Routine DelayedCheck(float time);

    float m_preFillBarSpeed = 0.25f;
    float m_fillBarSpeed = 0.25f;
    engine::AnimationCurve m_hapticsTimer;
    bool m_hapticsWait = false;
    float m_levelProgressionPercent = 0.0f;
    float m_smoothedProgressionBarPercent = 0.0f;
    float m_smootherPreProgressionBarPercent = 0.0f;
    float m_refPreBarVel = 0.0f;
    float m_refBarVel = 0.0f;
    bool m_fillRoutineRunning = false;  // only one fill routine runs at a time
    ZRCore::Subscription m_playerChoice;
};
