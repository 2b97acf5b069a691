#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

// A placeholder splash that takes part in the loading screen's progress without holding it: it
// registers as a loading dependency when created and leaves, with its object, once the level has
// been generated or the first-person story scene has loaded. Main thread only.
class FakeSplashScreen : public engine::MonoBehaviour {
public:
    // The key under which it registers with the loading manager.
    static constexpr const char* LOADING_KEY = "FakeSplashScreen";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Done();
    void Unsubscribe();

    ZRCore::Subscription m_levelGenerated;
    ZRCore::Subscription m_firstPersonCopSceneLoaded;
};
