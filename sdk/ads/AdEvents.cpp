#include "sdk/ads/AdEvents.h"

namespace ZRAds::Ads {

ZRCore::Event<>& AdEvents::AdFailedShow() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<const std::string&>& AdEvents::AdShown() {
    static ZRCore::Event<const std::string&> event;
    return event;
}

ZRCore::Event<>& AdEvents::AdStartedShow() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& AdEvents::OnBannersStatusChangedEvent() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<AdType>& AdEvents::OnFullscreenAdFinishedEvent() {
    static ZRCore::Event<AdType> event;
    return event;
}

ZRCore::Event<const std::string&>& AdEvents::OnFullscreenAdStartedEvent() {
    static ZRCore::Event<const std::string&> event;
    return event;
}

ZRCore::Event<const CoreMediatorImpressionData&>& AdEvents::OnMediatorRevenuePaidEvent() {
    static ZRCore::Event<const CoreMediatorImpressionData&> event;
    return event;
}

void AdEvents::SendMediatorRevenuePaidEvent(const CoreMediatorImpressionData& impressionData) {
    OnMediatorRevenuePaidEvent().Invoke(impressionData);
}

}  // namespace ZRAds::Ads
