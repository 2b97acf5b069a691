#pragma once
// How deeply a JSON text nests, measured before it is parsed: a parser builds a value for each of
// millions of brackets, so a text from outside is refused before that when it nests too deep.

#include <cstddef>
#include <string_view>

namespace ZRCore::Utils {

class JsonNesting {
public:
    JsonNesting() = delete;

    // The deepest nesting of objects and arrays in the text, strings skipped; counted without
    // recursion, so any text can be measured.
    [[nodiscard]] static std::size_t Depth(std::string_view text) noexcept;
};

}  // namespace ZRCore::Utils
