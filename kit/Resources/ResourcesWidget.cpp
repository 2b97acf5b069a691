/*
 * Keeps two numbers: the real amount and the one on screen, which follows it. ResourceValueChanged
 * moves the first, and a coroutine started in Awake moves the second toward it, one step per
 * delay, and idles while they are equal.
 */
#include "kit/Resources/ResourcesWidget.h"

#include <utility>

#include "kit/Resources/ResourcesManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/HapticsAccess.h"

namespace ZRGameplay {

void ResourcesWidget::SetAffixes(std::string prefix, std::string suffix) {
    m_resourcePrefix = std::move(prefix);
    m_resourceSuffix = std::move(suffix);
}

void ResourcesWidget::SetAnimation(int valueInterpSpeed, float valueDelay) noexcept {
    m_valueInterpSpeed = valueInterpSpeed;
    m_valueDelay = valueDelay;
}

void ResourcesWidget::SetHaptics(bool enabled, float timeBetweenHaptics,
                                 ZRHaptics::Haptics::HapticType hapticType) noexcept {
    m_hapticsEnabled = enabled;
    m_timeBetweenHaptics = timeBetweenHaptics;
    m_hapticType = hapticType;
}

void ResourcesWidget::Awake() {
    m_valueChanged = ResourcesManager::ResourceValueChanged().Subscribe(
        [this](const std::string& resource, std::int64_t newValue) { OnResourceChanged(resource, newValue); });
    if (const ResourcesManager* manager = ResourcesManager::Instance()) m_value = manager->GetResource(m_resource);
    // Both numbers start equal, so the first amount appears at once without counting.
    m_followValue = m_value;
    ShowValue(m_value);
    StartCoroutine(Count());
}

void ResourcesWidget::OnResourceChanged(const std::string& resource, std::int64_t newValue) {
    if (resource != m_resource) return;
    // A new amount during a count first jumps to the previous target: if 120 is showing on the way
    // to 200 and 250 arrives, the text goes to 200 and counts on from there. A repeat of the same
    // amount leaves the count where it is.
    if (newValue != m_value) m_followValue = m_value;
    m_value = newValue;
    ShowValue(m_followValue);
}

engine::Routine ResourcesWidget::Count() {
    while (true) {
        co_await engine::WaitForSeconds{m_valueDelay};
        if (m_followValue != m_value) Step();
    }
}

void ResourcesWidget::Step() {
    std::int64_t step = (m_value - m_followValue) / m_valueInterpSpeed;
    // Integer division gives 0 once the distance is below the divisor, and the count would then
    // stall. From 0 to 10 with a divisor of 4 the text shows 2, 4, 5, 6, 7, 8, 9, 10.
    if (step == 0) step = m_value > m_followValue ? 1 : -1;
    m_followValue += step;
    TickHaptics();
    ShowValue(m_followValue);
}

void ResourcesWidget::TickHaptics() {
    if (!m_hapticsEnabled) return;
    m_hapticTimer += engine::Time::deltaTime();
    if (m_hapticTimer < m_timeBetweenHaptics) return;
    if (ZRCore::Umbrella::HapticsAccess* haptics = ZRCore::Umbrella::Haptics()) haptics->Trigger(m_hapticType);
    // Subtracting keeps the excess for the next tick: 0.25 against an interval of 0.2 leaves 0.05.
    m_hapticTimer -= m_timeBetweenHaptics;
}

void ResourcesWidget::ShowValue(std::int64_t value) const {
    if (m_currentValue) m_currentValue->SetText(m_resourcePrefix + ZRCore::Format("{0:n0}", value) + m_resourceSuffix);
}

}  // namespace ZRGameplay
