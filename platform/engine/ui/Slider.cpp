/*
 * Keeps the slider's value fitted to its range. The setters all funnel through Set, which refuses
 * NaN, fits the value and raises the event only if the stored value moved.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/Mathf.h"

namespace engine::ui {

void Slider::SetMinValue(float value) {
    m_minValue = value;
    // Refits against the bound just stored: a value of 0.2 under a new minimum of 0.5 becomes 0.5,
    // and listeners hear 0.5.
    Set(m_value, true);
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

float Slider::normalizedValue() const noexcept {
    if (Mathf::Approximately(m_minValue, m_maxValue)) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(Mathf::Lerp(m_minValue, m_maxValue, fraction)); }

float Slider::Fit(float value) const noexcept {
    const float clamped = Mathf::Clamp(value, m_minValue, m_maxValue);
    return m_wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    // NaN compares unequal even to itself, so the unchanged test below could not stop it.
    if (std::isnan(value)) {
        Debug::LogError("Slider '" + name() + "': a value must be a number; it stays " + std::to_string(m_value) + ".");
        return;
    }
    const float fitted = Fit(value);
    if (fitted == m_value) return;
    m_value = fitted;
    if (notify) m_onValueChanged.Invoke(m_value);
}

}  // namespace engine::ui
