#pragma once
// Meshes worked out by hand for the navigation tests, and a vector comparison.
//
// The U (seen from above, x to the right, z up the page; the gap between the arms is no ground):
//
//   z=10 +--+     +--+       A: left arm,  x 0..2,  z 2..10, level
//        |A |     |C |       B: bottom,    x 0..10, z 0..2,  level, its top edge split where
//        |  |     |  |          the arms meet it (written clockwise)
//   z=2  +--+-----+--+       C: right arm, x 8..10, z 2..10, a ramp rising from y 0 to y 4
//        |     B     |       D: an island, x 20..22, z 0..2, level, area 1
//   z=0  +-----------+

#include <cmath>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/navigation/NavMeshData.h"

namespace zrtest {

// A level square on the (x, z) plane, counter-clockwise.
inline engine::NavMeshPolygon Square(float x, float z, float size, int area = 0) {
    return {{{x, 0, z}, {x + size, 0, z}, {x + size, 0, z + size}, {x, 0, z + size}}, area};
}

inline engine::NavMeshData UShapedMesh() {
    return {.name = "U",
            .polygons = {
                {{{0, 0, 2}, {2, 0, 2}, {2, 0, 10}, {0, 0, 10}}},
                {{{0, 0, 2}, {2, 0, 2}, {8, 0, 2}, {10, 0, 2}, {10, 0, 0}, {0, 0, 0}}},
                {{{8, 0, 2}, {10, 0, 2}, {10, 4, 10}, {8, 4, 10}}},
                Square(20, 0, 2, 1),
            }};
}

// A ring round a hole at x 2..4, z 2..4, seen from above:
//
//   z=6 +-----------------+      The way over the hole crosses two polygons, the shorter way
//       |       top       |      under it six (the bottom middle is cut into strips), so a
//   z=4 +-----+-----+-----+      search that counts polygons rather than length goes over.
//       |  L  |hole |     |
//   z=2 +-----+-----+right|
//       | BL  |||||||     |
//   z=0 +-----+-----+-----+
//       x=0   2     4     6
inline engine::NavMeshData RingMesh() {
    engine::NavMeshData data;
    data.name = "ring";
    data.polygons = {
        Square(0, 2, 2),
        {{{0, 0, 4}, {2, 0, 4}, {4, 0, 4}, {6, 0, 4}, {6, 0, 6}, {0, 0, 6}}},
        {{{4, 0, 0}, {6, 0, 0}, {6, 0, 4}, {4, 0, 4}, {4, 0, 2}}},
        Square(0, 0, 2),
    };
    for (float x = 2.0f; x < 4.0f; x += 0.5f)
        data.polygons.push_back({{{x, 0, 0}, {x + 0.5f, 0, 0}, {x + 0.5f, 0, 2}, {x, 0, 2}}});
    return data;
}

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const std::vector<engine::Vector3>& actual,
                                       const std::vector<engine::Vector3>& expected, float tolerance = 1e-4f) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " corners where " << expected.size() << " were expected";
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (auto near = Near(actual[i], expected[i], tolerance); !near) return near << " at corner " << i;
    return ::testing::AssertionSuccess();
}

}  // namespace zrtest
