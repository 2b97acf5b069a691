#pragma once

#include <memory>

#include "game/config/ConfigAsset.h"
#include "platform/engine/records/Reflection.h"

// The licence check's design values, from the resource "DesignSettings". Only the values the
// game reads are kept.
struct DesignSettings : ConfigAsset<DesignSettings> {
    static constexpr const char* PATH = "DesignSettings";

    float returnSpeed = 8.0f;                   // slerp factor that returns the licence to its place
    float drawingHapticsEverySeconds = 0.25f;   // haptic tick interval while the licence is marked

    [[nodiscard]] static std::shared_ptr<DesignSettings> LoadAsset();

    ZR_FIELDS(returnSpeed, drawingHapticsEverySeconds)
};
