#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace ZRAds::UI {

// Sizes the banner background strip to the banner height once, before its first frame; the width
// stays as laid out.
class BannerBackgroundScaler : public engine::MonoBehaviour {
protected:
    void Start() override;
};

}  // namespace ZRAds::UI
