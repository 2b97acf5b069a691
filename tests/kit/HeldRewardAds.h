#pragma once
// A reward-video stand-in for the facade's ads part: holds each video open until the test answers
// it, and remembers the ad location asked for.

#include <functional>
#include <string>
#include <utility>

#include "sdk/core/Umbrella/AdsAccess.h"

namespace zrtest {

class HeldRewardAds final : public ZRCore::Umbrella::AdsAccess {
public:
    using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

    HeldRewardAds() : AdsAccess(nullptr) {}
    // It answers as an ads manager would.
    [[nodiscard]] bool HasAdsManager() const override { return true; }
    void ShowRewardAd(const std::string& location, std::function<void(VideoResult)> finished) override {
        m_location = location;
        m_finished = std::move(finished);
    }
    void Answer(VideoResult result) { std::exchange(m_finished, nullptr)(result); }
    [[nodiscard]] bool IsHolding() const noexcept { return static_cast<bool>(m_finished); }
    [[nodiscard]] const std::string& Location() const noexcept { return m_location; }

private:
    std::string m_location;
    std::function<void(VideoResult)> m_finished;
};

}  // namespace zrtest
