#pragma once
// Starts the social SDK, reports the app's activation at start and on every resume, and once the
// SDK has initialised runs the events manager. Created once by the launch sequence's late step;
// main thread only.

#include <memory>

#include "sdk/services/Facebook/FacebookEventsManager.h"

namespace ZRCore::Facebook {

class FacebookManager {
public:
    // Initialises the social SDK; the rest follows when it reports back initialised.
    FacebookManager();
    FacebookManager(const FacebookManager&) = delete;
    FacebookManager& operator=(const FacebookManager&) = delete;

    // On resume, while the social SDK is initialised, reports the activation again.
    void DoOnApplicationPause(bool paused);

    // Null until the social SDK has initialised.
    [[nodiscard]] FacebookEventsManager* EventsManager() const noexcept { return m_facebookEventsManager.get(); }

private:
    void OnInitComplete();

    std::unique_ptr<FacebookEventsManager> m_facebookEventsManager;
    // The SDK's callback reaches this manager through it only while the manager lives.
    std::shared_ptr<FacebookManager*> m_self = std::make_shared<FacebookManager*>(this);
};

}  // namespace ZRCore::Facebook
