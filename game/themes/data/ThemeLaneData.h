#pragma once

#include <vector>

#include "platform/engine/Reflection.h"
#include "platform/engine/ResourceRef.h"
#include "platform/engine/Template.h"

// The road chunk templates of one theme and lane count, laid in turn by the road manager.
struct ThemeLaneData {
    std::vector<engine::ResourceRef<engine::Template>> roads;

    ZR_FIELDS(roads)
};
