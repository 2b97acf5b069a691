/*
 * Gives the ad events their shared parameters. A derived constructor fixes the name, and the
 * public setters add details afterwards, each writing a single parameter.
 */
#include "sdk/analytics/Events/AdSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

AdSchema::AdSchema(std::string_view eventName) { m_eventName = std::string(eventName); }

// Delegating first means the name is in place before any parameter is set.
AdSchema::AdSchema(std::string_view eventName, const std::string& mediator,
                   const std::optional<std::string>& location)
    : AdSchema(eventName) {
    SetDictValue<P::AppAdContext>(mediator);
    // Only absence is tested, so a present but empty location is still set.
    if (location) SetDictValue<P::AppAdLocation>(*location);
}

void AdSchema::SetInteractionShown() { SetInteraction("shown"); }
void AdSchema::SetInteractionClicked() { SetInteraction("clicked"); }
void AdSchema::SetInteractionClosed() { SetInteraction("closed"); }
void AdSchema::SetInteractionSkipped() { SetInteraction("skipped"); }
void AdSchema::SetInteractionFailed() { SetInteraction("failed"); }
void AdSchema::SetInteractionRewarded() { SetInteraction("rewarded"); }

void AdSchema::SetBidUSD(float bid) { SetDictValue<P::AppAdBid>(bid); }

void AdSchema::SetAdProvider(const std::string& provider) { SetDictValue<P::AppAdProvider>(provider); }

void AdSchema::SetAdUniqueID(const std::string& adUniqueId) {
    if (!adUniqueId.empty()) SetDictValue<P::AppAdUniqueId>(adUniqueId);
}

void AdSchema::SetSimulated(bool simulated) { SetDictValue<P::AppAdSimulation>(simulated); }

void AdSchema::SetImpressionsCount(int count) { SetDictValue<P::AppAdImpressionsCount>(count); }

void AdSchema::SetStackCount(int count) {
    // 1 is the smallest count sent; 0 and negatives leave the parameter untouched.
    if (count >= 1) SetDictValue<P::AppAdStackCount>(count);
}

// All six interaction setters end here and write the same parameter, so an event describes one
// interaction.
void AdSchema::SetInteraction(std::string_view interaction) { SetDictValue<P::AppAdType>(interaction); }

}  // namespace ZRAnalytics::Analytics
