#pragma once

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"

namespace ZRCore::Loading {

// The boot scene's loading settings, handed to the loading manager by the launch sequence. The
// scene sets the fields; the defaults are the ones a new component starts with.
class LoadingInterface : public engine::MonoBehaviour {
public:
    std::string sceneToLoad;                    // the game scene; none loads nothing
    engine::TemplateRef loadingScreenPrefab;    // made under the core canvas
    engine::TemplateRef splashScreenPrefab;     // a SplashScreenUI pop-up, shown first
    float splashScreenDurationSeconds = 2.0f;   // length of the logo fade
    float maxLoadTimeFirstBootSeconds = 10.0f;  // 0 or less: no maximum
    bool waitForGameplayCanvas = true;          // loading completes only once a gameplay canvas is set
};

}  // namespace ZRCore::Loading
