#pragma once

#include <vector>

#include "platform/engine/Template.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// The road chunk templates of one theme and lane count, laid in turn by the road manager.
struct ThemeLaneData {
    std::vector<engine::ResourceRef<engine::Template>> roads;

    ZR_FIELDS(roads)
};
