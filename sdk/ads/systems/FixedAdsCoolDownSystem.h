#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/Event.h"
#include "sdk/ads/systems/IAdsCoolDownSystem.h"
#include "sdk/settings/AdsSettings.h"

namespace ZRAds::Ads {

// Show rules by time: a start delay after launch (its own, usually longer, on the first launch), a
// cooldown after each rewarded video, a global cooldown after any interstitial and one per location.
// Every bound must be strictly passed. The show times live in memory only: each launch starts clean.
class FixedAdsCoolDownSystem final : public IAdsCoolDownSystem {
public:
    // Milliseconds of real time since the application started.
    using SinceStartClock = std::function<std::int64_t()>;

    // Listens to the shown events at once. By default the clock is the engine's real time.
    explicit FixedAdsCoolDownSystem(SinceStartClock sinceStart = EngineSinceStart);

    [[nodiscard]] CoolDownAnswer CheckIntLocationAndCoolDown(const std::string& location, bool isConsecutiveAd,
                                                             double impressionRevenue, bool isProviderNoFill,
                                                             bool skipCooldown) override;
    void Dispose() override;

    // The engine's real time since start-up, as whole milliseconds of its single-precision seconds.
    [[nodiscard]] static std::int64_t EngineSinceStart();

private:
    // Whether the timing rules let the request go on (a consecutive ad is exempt from the global
    // cooldown), with the cause of the first rule that is not over.
    [[nodiscard]] CoolDownAnswer IsIntCoolDownOver(const ZRGameSettings::Ads& ads, bool isConsecutiveAd) const;
    void RecordInterstitialShown(const std::string& location);

    SinceStartClock m_sinceStart;
    std::int64_t m_timeSinceLastRewardAd = 0;
    std::int64_t m_timeSinceLastInterstitial = 0;
    std::unordered_map<std::string, std::int64_t> m_timeSinceLastInterstitialAtLocation;
    ZRCore::Subscription m_rewardAdShown;
    ZRCore::Subscription m_interstitialAdShown;
    ZRCore::Subscription m_crossPromotionAdShown;
};

}  // namespace ZRAds::Ads
