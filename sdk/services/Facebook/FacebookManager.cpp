/*
 * Starts the social SDK in the constructor and continues in OnInitComplete, which reports the
 * activation and creates the events manager only if initialisation succeeded.
 */
#include "sdk/services/Facebook/FacebookManager.h"

#include "platform/vendors/social/SocialSdk.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::Facebook {

using vendors::social::SocialSdk;

FacebookManager::FacebookManager() {
    // The callback holds a weak pointer, so it neither keeps m_self alive nor touches a destroyed
    // manager.
    SocialSdk::Init([self = std::weak_ptr<FacebookManager*>(m_self)] {
        if (const auto manager = self.lock()) (*manager)->OnInitComplete();
    });
}

void FacebookManager::DoOnApplicationPause(bool paused) {
    if (!paused && SocialSdk::IsInitialized()) SocialSdk::ActivateApp();
}

void FacebookManager::OnInitComplete() {
    if (!SocialSdk::IsInitialized()) return;
    Debugging::Debugger::Log("Facebook Initialized", SharedSystems::CORE);
    SocialSdk::ActivateApp();
    m_facebookEventsManager = std::make_unique<FacebookEventsManager>();
}

}  // namespace ZRCore::Facebook
