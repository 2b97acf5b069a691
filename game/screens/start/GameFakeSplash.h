#pragma once
// A splash that takes part in the loading screen's progress without holding it: it registers as a
// loading dependency when created and leaves, with its object, once the first-person story scene
// has loaded. Its loading text is template content. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class GameFakeSplash : public engine::MonoBehaviour {
public:
    // The key under which it registers with the loading manager.
    static constexpr const char* LOADING_KEY = "GameFakeSplash";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFirstPersonCopSceneLoaded();

    ZRCore::Subscription m_firstPersonCopSceneLoaded;
};
