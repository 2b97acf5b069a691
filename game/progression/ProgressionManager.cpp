#include "game/progression/ProgressionManager.h"

#include <algorithm>
#include <optional>

#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

ZRVorna::ProgressionSettings CurrentProgressionSettings() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.progressionSettings : ZRVorna::ProgressionSettings{};
}

// The value a decision adds to the bar; none for the choices that give no progress.
std::optional<float> ChoiceValue(PlayerChoice choice, const ZRVorna::ProgressionSettings& settings) {
    switch (choice) {
        case PlayerChoice::LET_GO: return settings.letGoValue;
        case PlayerChoice::FINE: return settings.ticketValue;
        case PlayerChoice::ARREST: return settings.arrestValue;
        case PlayerChoice::RAM: return settings.ramValue;
        case PlayerChoice::CHASE: return settings.chaseValue;
        default: return std::nullopt;
    }
}

}  // namespace

void ProgressionManager::Init() {
    m_levelProgressionPercent = 0.0f;
    m_playerChoice = GameplayEvents::PlayerChoiceEvent().Subscribe(
        [this](PlayerChoice choice, bool giveProgression, MinigameType type) { OnActionComplete(choice, giveProgression, type); });
}

void ProgressionManager::OnDestroy() {
    m_playerChoice = {};
    MonoSingleton::OnDestroy();
}

void ProgressionManager::OnActionComplete(PlayerChoice criteria, bool giveProgression, MinigameType /*type*/) {
    if (!giveProgression) return;
    if (const std::optional<float> value = ChoiceValue(criteria, CurrentProgressionSettings())) AddToProgress(*value);
}

void ProgressionManager::AddToProgress(float progress) {
    if (ZRCore::Umbrella::GameCoreAccess::CurrentLevel() == 0) progress *= GameplaySettings::Instance().firstLevelProgressMultiplier;
    m_levelProgressionPercent = std::min(m_levelProgressionPercent + progress, MAX_LEVELPERCENT);
    // A running routine, pre-bar or main bar, reads the new target on its next frame.
    if (!m_fillRoutineRunning) StartCoroutine(FillPreBar());
}

bool ProgressionManager::WillLevelComplete(PlayerChoice playerChoice) const {
    // Kept as the game has it: CHASE counts as nothing here although making it adds chaseValue.
    const std::optional<float> value =
        playerChoice == PlayerChoice::CHASE ? std::nullopt : ChoiceValue(playerChoice, CurrentProgressionSettings());
    return value.value_or(0.0f) + m_levelProgressionPercent >= MAX_LEVELPERCENT;
}

bool ProgressionManager::CheckLevelComplete() {
    if (m_levelProgressionPercent < MAX_LEVELPERCENT) return false;
    m_levelProgressionPercent = 0.0f;
    m_smoothedProgressionBarPercent = 0.0f;
    m_smootherPreProgressionBarPercent = 0.0f;
    // No game manager is made once the application quits.
    if (GameManager* game = GameManager::Instance()) game->CompleteStage(false);
    return true;
}

void ProgressionManager::DelayedCheckMiniGameComplete(float time) { StartCoroutine(DelayedCheck(time)); }

engine::Routine ProgressionManager::DelayedCheck(float time) {
    co_await engine::WaitForSeconds{time};
    (void)CheckLevelComplete();
}

// Marks a fill routine as the running one for as long as its frame lives, so that a routine that
// ends within its own start, or is stopped with its behaviour, never leaves the bar thinking one
// still runs (a kept handle of such a routine froze the display for the rest of the game).
class ProgressionManager::RunningFill {
public:
    explicit RunningFill(bool& running) : m_running(running) { m_running = true; }
    RunningFill(const RunningFill&) = delete;
    RunningFill& operator=(const RunningFill&) = delete;
    ~RunningFill() { m_running = false; }

private:
    bool& m_running;
};

engine::Routine ProgressionManager::FillPreBar() {
    {
        const RunningFill running(m_fillRoutineRunning);
        while (m_smootherPreProgressionBarPercent != m_levelProgressionPercent) {
            m_smootherPreProgressionBarPercent =
                engine::Mathf::SmoothDamp(m_smootherPreProgressionBarPercent, m_levelProgressionPercent, m_refPreBarVel,
                                          engine::Time::deltaTime(), m_preFillBarSpeed);
            if (!m_hapticsWait) {
                m_hapticsWait = true;
                // A bar brought down to 0 by a negative value has no ratio; it counts as arrived.
                const float ratio = m_levelProgressionPercent > 0.0f
                                        ? m_smootherPreProgressionBarPercent / m_levelProgressionPercent
                                        : 1.0f;
                StartCoroutine(HapticPulse(m_hapticsTimer.Evaluate(ratio)));
            }
            co_await engine::NextFrame{};
        }
    }
    StartCoroutine(FillBar());
}

engine::Routine ProgressionManager::FillBar() {
    const RunningFill running(m_fillRoutineRunning);
    while (m_smoothedProgressionBarPercent != m_levelProgressionPercent) {
        m_smoothedProgressionBarPercent = engine::Mathf::SmoothDamp(
            m_smoothedProgressionBarPercent, m_levelProgressionPercent, m_refBarVel, engine::Time::deltaTime(), m_fillBarSpeed);
        co_await engine::NextFrame{};
    }
}

engine::Routine ProgressionManager::HapticPulse(float delay) {
    co_await engine::WaitForSeconds{delay};
    Zarrow::TriggerHaptics(Zarrow::HapticType::MEDIUM);
    m_hapticsWait = false;
}
