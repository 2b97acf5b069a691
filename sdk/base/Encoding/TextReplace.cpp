/*
 * Substitutes one text for another within a single string.
 */
#include "sdk/base/Encoding/TextReplace.h"

namespace ZRCore::Utils {

std::string TextReplace::All(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Resuming past the inserted text lets "a" become "aa" without looping forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace ZRCore::Utils
