#pragma once
// A video stub: nothing is shown, so a clip is its name and length, loaded like any record from
// "<path>.json" and named after its file unless the JSON gives a name.

#include <string>

#include "platform/engine/records/Reflection.h"

namespace engine {

struct VideoClip {
    std::string name;
    double length = 0.0;  // seconds
    ZR_FIELDS(name, length)
};

}  // namespace engine
