/*
 * Forwards each getter to Application::profile() and stores nothing itself, so an answer reflects
 * the profile at the time of the call. Strings come back by reference; copy one to keep it across
 * a profile change.
 */
#pragma once
// Facts about the device, from the applied device profile.

#include <string>

#include "platform/engine/Application.h"

namespace engine {

class SystemInfo {
public:
    [[nodiscard]] static const std::string& deviceUniqueIdentifier() noexcept {
        return Application::profile().m_deviceUniqueIdentifier;
    }
    [[nodiscard]] static const std::string& deviceModel() noexcept { return Application::profile().m_deviceModel; }
    [[nodiscard]] static const std::string& operatingSystem() noexcept {
        return Application::profile().m_operatingSystem;
    }
    // Megabytes.
    [[nodiscard]] static int systemMemorySize() noexcept { return Application::profile().m_systemMemorySize; }
};

}  // namespace engine
