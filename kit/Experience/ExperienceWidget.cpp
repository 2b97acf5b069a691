#include "kit/Experience/ExperienceWidget.h"

#include <algorithm>
#include <utility>

#include "kit/Experience/ExperienceManager.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRGameplay {

void ExperienceWidget::SetTexts(engine::ui::Text* levelText, engine::ui::Text* nextLevelText) {
    m_levelText = levelText;
    m_nextLevelText = nextLevelText;
}

void ExperienceWidget::SetAffixes(std::string prefix, std::string suffix) {
    m_prefix = std::move(prefix);
    m_suffix = std::move(suffix);
}

void ExperienceWidget::SetAnimation(int valueInterpSpeed, float valueDelay, float stepValue) noexcept {
    m_valueInterpSpeed = valueInterpSpeed;
    m_valueDelay = valueDelay;
    m_stepValue = stepValue;
}

void ExperienceWidget::Awake() {
    m_levelUpSubscription = ExperienceManager::LevelUp().Subscribe([this](int) { m_leveledUp = true; });
    m_xpChangedSubscription = ExperienceManager::XPChanged().Subscribe([this](float value) { OnXPChanged(value); });
    Setup();
}

void ExperienceWidget::Setup() {
    const ExperienceManager* manager = ExperienceManager::Instance();
    if (!manager) return;
    if (m_levelText) m_levelText->SetText(LevelLabel(manager->Level() + 1));
    if (m_nextLevelText) m_nextLevelText->SetText(LevelLabel(manager->Level() + 2));
    m_value = manager->CurrentXPNormalized();
    m_followValue = m_value;
    ShowFill();
}

void ExperienceWidget::OnXPChanged(float value) {
    if (!engine::Mathf::Approximately(value, m_value)) m_followValue = m_value;
    m_value = value;
    StopAllCoroutines();
    StartCoroutine(Animate());
}

engine::Routine ExperienceWidget::Animate() {
    while (true) {
        co_await engine::WaitForSeconds{m_valueDelay};
        if (engine::Mathf::Approximately(m_followValue, m_value)) {
            m_followValue = m_value;
            ShowFill();
            const bool leveledUp = std::exchange(m_leveledUp, false);
            if (leveledUp && m_resetOnLevelUp) Setup();
            m_progressAnimationEnded.Invoke();
            co_await engine::WaitForSeconds{m_valueDelay};
            co_return;
        }
        const float remaining = m_value - m_followValue;
        // A negative distance (the fill going back) also ends in one jump.
        if (remaining < m_stepValue)
            m_followValue = m_value;
        else
            m_followValue += std::max(remaining / static_cast<float>(m_valueInterpSpeed), m_stepValue);
        ShowFill();
    }
}

void ExperienceWidget::ShowFill() const {
    if (m_progressImage) m_progressImage->SetFillAmount(m_followValue);
}

std::string ExperienceWidget::LevelLabel(int level) const {
    return m_prefix + " " + std::to_string(level) + " " + m_suffix;
}

}  // namespace ZRGameplay
