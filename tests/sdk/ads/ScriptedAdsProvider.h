#pragma once
// A provider whose rewarded-video readiness the test sets and which records, in its own log, the
// rewarded shows and the banner loads and removals it is asked for.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/sdk/ads/RecordingAdsProvider.h"

namespace zrtest {

class ScriptedAdsProvider : public RecordingAdsProvider {
public:
    explicit ScriptedAdsProvider(std::string name = "A") : RecordingAdsProvider(std::move(name)) {}

    bool m_rewardedAvailable = false;
    std::vector<std::string> m_calls;

    [[nodiscard]] bool IsRewardedVideoAvailable(const std::string&) const override { return m_rewardedAvailable; }
    void ShowRewardedVideo(const std::string& location, ShowCalledCallback shown) override {
        Note("ShowRewardedVideo(" + location + ")");
        if (shown) shown();
    }
    void LoadBanner() override { Note("LoadBanner"); }
    void DestroyBanner() override { Note("DestroyBanner"); }

    [[nodiscard]] int Count(const std::string& operation) const {
        return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), operation));
    }

private:
    void Note(std::string operation) { m_calls.push_back(std::move(operation)); }
};

}  // namespace zrtest
