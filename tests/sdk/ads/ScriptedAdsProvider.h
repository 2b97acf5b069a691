#pragma once
// A provider whose rewarded-video readiness the test sets and which records, in its own log, the
// rewarded shows and the banner loads and removals it is asked for, with the real time of each.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/sdk/ads/RecordingAdsProvider.h"

namespace zrtest {

class ScriptedAdsProvider : public RecordingAdsProvider {
public:
    struct Call {
        std::string operation;
        float realtime = 0.0f;
    };

    explicit ScriptedAdsProvider(std::string name = "A") : RecordingAdsProvider(std::move(name)) {}

    bool m_rewardedAvailable = false;
    std::vector<Call> m_calls;

    [[nodiscard]] bool IsRewardedVideoAvailable(const std::string&) const override { return m_rewardedAvailable; }
    void ShowRewardedVideo(const std::string& location, ShowCalledCallback shown) override {
        Note("ShowRewardedVideo(" + location + ")");
        if (shown) shown();
    }
    void LoadBanner() override { Note("LoadBanner"); }
    void DestroyBanner() override { Note("DestroyBanner"); }

    [[nodiscard]] int Count(const std::string& operation) const {
        int count = 0;
        for (const Call& call : m_calls) count += call.operation == operation ? 1 : 0;
        return count;
    }

private:
    void Note(std::string operation) { m_calls.push_back({std::move(operation), engine::Time::realtimeSinceStartup()}); }
};

}  // namespace zrtest
