#pragma once
// A shader, known by its name alone: no shader runs, so a material made for it keeps its values
// under whatever names are set. Loaded like any record from "<path>.json" and named after its file.

#include <string>

#include "platform/engine/records/Reflection.h"

namespace engine {

struct Shader {
    std::string name;
    ZR_FIELDS(name)
};

}  // namespace engine
