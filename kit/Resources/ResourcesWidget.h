#pragma once
// Shows one resource's amount, counting toward each new amount in steps of a share of the
// distance left (at least 1), with optional haptic ticks while it counts. Main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"
#include "sdk/services/Haptics/HapticType.h"

namespace ZRGameplay {

class ResourcesWidget : public engine::MonoBehaviour {
public:
    // Scene data, set before the widget wakes.
    void SetCurrentValueText(engine::ui::Text* text) { m_currentValue = text; }
    void SetResource(std::string resource) { m_resource = std::move(resource); }
    void SetAffixes(std::string prefix, std::string suffix);
    void SetAnimation(int valueInterpSpeed, float valueDelay) noexcept;
    void SetHaptics(bool enabled, float timeBetweenHaptics, ZRHaptics::Haptics::HapticType hapticType) noexcept;

protected:
    void Awake() override;

private:
    void OnResourceChanged(const std::string& resource, std::int64_t newValue);
    engine::Routine Count();
    void Step();
    void TickHaptics();
    void ShowValue(std::int64_t value) const;

    engine::Ref<engine::ui::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourceSuffix;
    std::string m_resourcePrefix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    ZRHaptics::Haptics::HapticType m_hapticType = ZRHaptics::Haptics::HapticType::LIGHT;
    float m_hapticTimer = 0.0f;
    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
    ZRCore::Subscription m_valueChanged;
};

}  // namespace ZRGameplay
