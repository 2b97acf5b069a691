#pragma once
// Compares engine vectors component by component within a tolerance, naming both on failure:
//     EXPECT_TRUE(zrtest::Near(transform->position(), Vector3(1, 2, 3)));

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtx/string_cast.hpp>

namespace zrtest {

template <typename Vec>
::testing::AssertionResult Near(const Vec& actual, const Vec& expected, float tolerance = 1e-5f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec(tolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected)
                                         << " within " << tolerance;
}

}  // namespace zrtest
