#pragma once
// Reports cross-promotion clicks and impressions to the attribution SDK. A click completes when the
// SDK reports the store link (success when there is one), or after CLICK_ANSWER_TIMEOUT_SECONDS of
// real time without an answer (failure); a new click first completes a pending one as failed, so
// that no caller waits for good. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "sdk/analytics/Attribution/CrossPromoAttributionInfo.h"

namespace ZRAttribution::Attribution {

class AppsFlyerCrossPromoManager {
public:
    using ClickAttributionCallback = std::function<void(bool success, const std::optional<std::string>& link)>;

    static constexpr float CLICK_ANSWER_TIMEOUT_SECONDS = 10.0f;

    AppsFlyerCrossPromoManager();
    AppsFlyerCrossPromoManager(const AppsFlyerCrossPromoManager&) = delete;
    AppsFlyerCrossPromoManager& operator=(const AppsFlyerCrossPromoManager&) = delete;

    // A null record answers (false, no link) at once and reaches no SDK.
    void AttributeClick(const CrossPromoAttributionInfo* crossPromoInfo, ClickAttributionCallback clickAttributionCallback);
    void AttributeImpression(const CrossPromoAttributionInfo* crossPromoInfo);
    void OnOpenStoreLinkGenerated(const std::optional<std::string>& link);
    // Calls the pending callback, if any, and clears it.
    void CallClickAttributionCallback(bool success, const std::optional<std::string>& link);

private:
    // Shared with the time-out routine, which may outlive the manager.
    struct PendingClick {
        ClickAttributionCallback callback;
        int clickId = 0;
    };

    static engine::Routine ClickTimeout(std::weak_ptr<PendingClick> pending, int clickId);

    std::shared_ptr<PendingClick> m_pending = std::make_shared<PendingClick>();
    ZRCore::Subscription m_storeLinkGenerated;
};

}  // namespace ZRAttribution::Attribution
