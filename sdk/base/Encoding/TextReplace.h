#pragma once
// Replacing every occurrence of one text inside another.

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class TextReplace {
public:
    TextReplace() = delete;

    // Every occurrence, left to right, without looking again at what was put in. An empty from
    // would match everywhere, so it leaves the text as it is.
    [[nodiscard]] static std::string All(std::string text, std::string_view from, std::string_view to);
};

}  // namespace ZRCore::Utils
