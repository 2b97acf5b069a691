#pragma once
// The ASCII bytes of a UTF-8 text, as the digests hash them: every character above 0x7F, and
// every byte that starts no well-formed character, becomes one "?".

#include <string>
#include <string_view>

namespace ZRCore::Utils {

class AsciiText {
public:
    [[nodiscard]] static std::string FromUtf8(std::string_view text);
};

}  // namespace ZRCore::Utils
