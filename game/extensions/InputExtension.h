#pragma once

#include "platform/engine/maths/MathTypes.h"

struct InputExtension {
    InputExtension() = delete;

    // The pointer position with x and y both divided by the screen width, so that a drag of some
    // length gives the same value across and up.
    [[nodiscard]] static engine::Vector3 unescaledMousePosition();
};
