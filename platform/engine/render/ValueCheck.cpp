/*
 * Tests a number against an inclusive range, and answers a failed test with one logged error and
 * false, touching none of the caller's state.
 */
#include "platform/engine/render/ValueCheck.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine::detail {

bool AcceptsValue(std::string_view owner, std::string_view property, double value, double min, double max) {
    // Written so that NaN fails too.
    if (value >= min && value <= max) return true;
    Debug::LogError(
        fmt::format("{}: {} must lie in [{}, {}], not {}; it is unchanged.", owner, property, min, max, value));
    return false;
}

}  // namespace engine::detail
