#pragma once

#include <string>
#include <string_view>

struct StringUtils {
    StringUtils() = delete;

    // Upper snake case: "levelComplete" and "Level Complete" give "LEVEL_COMPLETE"; a capital after
    // only capitals starts no word ("ABCWord" gives "ABCWORD", "myABCWord" "MY_ABCWORD").
    [[nodiscard]] static std::string ConvertToConstCase(std::string_view input);
};
