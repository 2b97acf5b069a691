#pragma once

#include <map>
#include <string>

#include "platform/engine/Event.h"

namespace ZRAttribution::Attribution {

// Told after each event that was handed to the attribution SDK, with its name and parameters.
class AppsFlyerEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    AppsFlyerEvents() = delete;

    [[nodiscard]] static ZRCore::Event<const std::string&, const Parameters&>& AppsFlyerRegisteredEvent();
    static void SendAppsFlyerRegisteredEvent(const std::string& eventName, const Parameters& parameters);
};

}  // namespace ZRAttribution::Attribution
