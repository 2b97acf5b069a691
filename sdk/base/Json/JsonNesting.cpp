/*
 * Measures nesting in one pass with a counter and a flag for being inside a string, without
 * checking that brackets match.
 */
#include "sdk/base/Json/JsonNesting.h"

#include <algorithm>

namespace ZRCore::Utils {

std::size_t JsonNesting::Depth(std::string_view text) noexcept {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // A stray closer at depth zero is ignored, as the unsigned count would wrap.
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace ZRCore::Utils
