#pragma once
// Answers the facade's tracking-permission questions from the answers stored in the core bucket.
// This platform shows no tracking-permission prompt: the prompt step completes at once and every
// request to show one calls its callback straight away. Main thread only.

#include <functional>

#include "platform/engine/Ref.h"

namespace ZRCore::Utils {
class DeviceSettingsManager;
}

namespace ZRCore::IDFA {

class ZRIDFAManager {
public:
    // Raises CoreEvents.OnIDFACompleted.
    void Initialise(Utils::DeviceSettingsManager* deviceSettingsManager);

    // False unless the device offers the platform's prompt and it has been answered.
    [[nodiscard]] bool IsIDFAAnswered() const;
    [[nodiscard]] bool IsIDFARejected() const;
    void SetExistingTrackingEnabled() noexcept {}
    void TryShowSoftIDFAPopUp(const std::function<void()>& callback) const;
    void TryShowHardIDFAPopUp(const std::function<void()>& callback) const;

private:
    engine::Ref<Utils::DeviceSettingsManager> m_deviceSettingsManager;
};

}  // namespace ZRCore::IDFA
