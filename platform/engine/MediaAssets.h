#pragma once
// Media stubs: nothing is drawn or played, so a sprite, clip or texture is the data the system
// reads from it, loaded like any record from "<path>.json" and named after its file unless the
// JSON gives a name.

#include <string>

#include "platform/engine/records/Reflection.h"

namespace engine {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    ZR_FIELDS(name, width, height, pixelsPerUnit)
};

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    int frequency = 44100;
    int channels = 2;
    ZR_FIELDS(name, length, frequency, channels)
};

struct Texture2D {
    std::string name;
    int width = 0;
    int height = 0;
    ZR_FIELDS(name, width, height)
};

}  // namespace engine
