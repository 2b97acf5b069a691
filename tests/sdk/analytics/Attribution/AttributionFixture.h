#pragma once
// The attribution provider over the attribution SDK stand-in, inside the SDK around it: save
// buckets, usage statistics, the start-up queue, core settings written as JSON, and an analytics
// log. StartProvider takes the provider through its states up to the one asked for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/attribution/AttributionSdk.h"
#include "sdk/analytics/Attribution/AppsFlyerProvider.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "tests/sdk/services/ServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace zrtest {

class AttributionFixture : public ServicesFixture {
protected:
    static constexpr std::string_view DEV_KEY = "k3yOfTwentyTwoCharsAB1";

    enum class Until { INITIALISED, START_CALLED, STARTED };

    void SetUp() override {
        ServicesFixture::SetUp();
        m_analytics.emplace();
        ZRAttribution::Attribution::AppsFlyerProvider::SetDevKey(std::string(DEV_KEY));
    }
    void TearDown() override {
        m_provider.reset();
        ServicesFixture::TearDown();
    }

    // Custom-event entries of the attribution settings, as JSON array members.
    void SetAttributionEvents(const std::string& entries, const std::string& more = "") {
        SetCoreSettings(R"({"appsFlyer": {"customEvents": [)" + entries + "]" + more + "}}");
    }

    ZRAttribution::Attribution::AppsFlyerProvider& StartProvider(Until until) {
        Publish();
        m_eventsQueue.Initialise();
        m_provider.emplace();
        m_provider->Initialise();
        if (until == Until::INITIALISED) return *m_provider;
        ZRCore::Loading::LoadingManager::OnLoadingStarted().Invoke();
        if (until == Until::START_CALLED) return *m_provider;
        RunFrames(2);
        return *m_provider;
    }

    // The names of the events the SDK was sent, in order.
    [[nodiscard]] static std::vector<std::string> SentNames() {
        std::vector<std::string> names;
        for (const nlohmann::json& call : vendors::attribution::AttributionSdk::Calls("SendEvent"))
            names.push_back(call["name"]);
        return names;
    }

    std::optional<AnalyticsEventLog> m_analytics;
    std::optional<ZRAttribution::Attribution::AppsFlyerProvider> m_provider;
};

}  // namespace zrtest
