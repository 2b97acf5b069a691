#pragma once
// The one check behind the render components' setters: a value outside its range (or not a
// number) is logged and refused, so the component keeps the value it had.

#include <string_view>

namespace engine::detail {

// Whether `value` is a number in [min, max]; logs "<owner>: <property> ..." when it is not.
[[nodiscard]] bool AcceptsValue(std::string_view owner, std::string_view property, double value, double min,
                                double max);

}  // namespace engine::detail
