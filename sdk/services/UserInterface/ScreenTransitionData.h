#pragma once
// A screen's intro and outro against one kind of neighbouring screen (a settings asset). Times are
// seconds of scaled game time.

#include <string>

#include "platform/engine/records/Reflection.h"

namespace ZRUserInterface {

struct ScreenTransitionData {
    bool hasIntro = false;
    std::string introAnimation;  // an animator state name
    float waitBeforeIntroTime = 0.0f;
    bool hasOutro = false;
    std::string outroAnimation;            // an animator state name
    float stayAliveAfterOutroTime = 0.0f;  // between the end of the outro and the screen's removal

    ZR_FIELDS(hasIntro, introAnimation, waitBeforeIntroTime, hasOutro, outroAnimation, stayAliveAfterOutroTime)
};

}  // namespace ZRUserInterface
