/*
 * Builds the constant-case name in one pass, with a single flag deciding where an underscore goes.
 */
#include "game/maths/StringUtils.h"

#include <cctype>

std::string StringUtils::ConvertToConstCase(std::string_view input) {
    std::string result;
    bool lowerSeen = false;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The cctype functions are undefined for negative values, which a plain char can hold.
        const auto c = static_cast<unsigned char>(input[i]);
        if (std::islower(c)) lowerSeen = true;
        // In "levelComplete" the C follows lower-case letters, so "_C" is added and the flag
        // starts afresh.
        if (i > 0 && std::isupper(c) && lowerSeen) {
            result += '_';
            lowerSeen = false;
        }
        if (!std::isspace(c)) result += static_cast<char>(std::toupper(c));
    }
    return result;
}
