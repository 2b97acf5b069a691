/*
 * Keeps one process-wide event, made on first use, and passes each sent name with its parameters
 * to whoever is subscribed at that moment.
 */
#include "sdk/analytics/Attribution/AppsFlyerEvents.h"

namespace ZRAttribution::Attribution {

ZRCore::Event<const std::string&, const AppsFlyerEvents::Parameters&>& AppsFlyerEvents::AppsFlyerRegisteredEvent() {
    static ZRCore::Event<const std::string&, const Parameters&> s_event;
    return s_event;
}

void AppsFlyerEvents::SendAppsFlyerRegisteredEvent(const std::string& eventName, const Parameters& parameters) {
    AppsFlyerRegisteredEvent().Invoke(eventName, parameters);
}

}  // namespace ZRAttribution::Attribution
