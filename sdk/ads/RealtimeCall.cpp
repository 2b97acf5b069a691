/*
 * Keeps one delayed call as a routine handle; a valid handle means that the call is still waiting.
 */
#include "sdk/ads/RealtimeCall.h"

#include <utility>

#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/services/GameCore/CoroutineUtils.h"

namespace ZRAds::Ads {

using ZRCore::Utils::CoroutineHelper;

void RealtimeCall::Start(float seconds, std::function<void()> call) {
    Stop();
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (!host) return;
    m_routine = host->Run(ZRGameCore::CoroutineUtils::DelayRealtime(seconds, [this, call = std::move(call)] {
        // Cleared before the call, so the callback finds nothing pending and may call Start again.
        m_routine = engine::Coroutine();
        call();
    }));
}

void RealtimeCall::Stop() {
    if (m_routine.IsValid() && CoroutineHelper::Exist()) CoroutineHelper::Instance()->Stop(m_routine);
    m_routine = engine::Coroutine();
}

}  // namespace ZRAds::Ads
