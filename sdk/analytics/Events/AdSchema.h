#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// Base of the ad interaction events: what happened to the ad ("app_ad_type") and the details the
// ad systems know of it.
class AdSchema : public ClosedSchema {
public:
    void SetInteractionShown();
    void SetInteractionClicked();
    void SetInteractionClosed();
    void SetInteractionSkipped();
    void SetInteractionFailed();
    void SetInteractionRewarded();
    void SetBidUSD(float bid);
    void SetAdProvider(const std::string& provider);
    // Ignored when empty.
    void SetAdUniqueID(const std::string& adUniqueId);
    void SetSimulated(bool simulated);
    void SetImpressionsCount(int count);
    // Ignored below 1.
    void SetStackCount(int count);

protected:
    explicit AdSchema(std::string_view eventName);
    // The event's name, the mediator as its context and, when present, the location.
    AdSchema(std::string_view eventName, const std::string& mediator, const std::optional<std::string>& location);

private:
    void SetInteraction(std::string_view interaction);
};

}  // namespace ZRAnalytics::Analytics
