#pragma once
// A value between minValue and maxValue. Every value set is clamped to the range (the bounds
// are not reordered) and, with wholeNumbers, rounded with halves to even. Changing the range
// or wholeNumbers refits the value and reports the change. NaN is refused with a log. Dragging
// is not simulated.

#include "platform/engine/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable {
public:
    Slider() = default;

    [[nodiscard]] float minValue() const noexcept { return m_minValue; }
    void SetMinValue(float value);
    [[nodiscard]] float maxValue() const noexcept { return m_maxValue; }
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);

    [[nodiscard]] float value() const noexcept { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0 when the range is empty.
    [[nodiscard]] float normalizedValue() const noexcept;
    void SetNormalizedValue(float fraction);

    // Raised with the new value whenever a notifying change moves it.
    [[nodiscard]] ZRCore::Event<float>& onValueChanged() noexcept { return m_onValueChanged; }

private:
    [[nodiscard]] float Fit(float value) const noexcept;
    void Set(float value, bool notify);

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    ZRCore::Event<float> m_onValueChanged;
};

}  // namespace engine::ui
