#pragma once

#include <string_view>

// Whether an id may be appended to a resource folder ("Levels/" + id) as it is: one plain name,
// never "..", a separator or an absolute path. Ids come from remote settings, so a bad one must
// not reach another folder of the resources.
[[nodiscard]] constexpr bool IsPlainResourceName(std::string_view id) noexcept {
    return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\:") == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}
