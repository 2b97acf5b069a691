#pragma once
// The answer of a navigation mesh query. A query that finds nothing leaves it as it starts: no
// hit, at infinity.

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {

struct NavMeshHit {
    Vector3 position{Mathf::Infinity};
    Vector3 normal{0.0f};
    float distance = Mathf::Infinity;
    int mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

}  // namespace engine
