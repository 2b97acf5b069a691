#pragma once
// The platform the SDK runs on, as the engine reports it.

#include "platform/engine/Application.h"

namespace ZRCore::Utils {

class PlatformUtils {
public:
    [[nodiscard]] static engine::RuntimePlatform GetEffectiveRuntimePlatform() noexcept {
        return engine::Application::platform();
    }
};

}  // namespace ZRCore::Utils
