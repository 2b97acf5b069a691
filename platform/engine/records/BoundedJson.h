#pragma once
// JSON from outside the program (stored files, remote texts) read with a bound on nesting.
// nlohmann's parser builds any depth without recursion, but writing, comparing and copying a
// value recurse, so a few hundred KiB of "[[[[..." would overflow the stack later: a container
// nested deeper than the bound is never built.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class BoundedJson {
public:
    // Containers inside at most this many others are kept; records and remote values need far fewer.
    static constexpr int MAX_DEPTH = 64;

    struct Parsed {
        nlohmann::json value;                  // discarded when the text is not JSON
        std::string error;                     // why the text is not JSON; empty when it is
        bool tooDeep = false;  // a container nested deeper than MAX_DEPTH was left out
        // For each container left out, the member names that lead to it from the top, up to the
        // first array on the way (whose elements have no names).
        std::set<std::vector<std::string>> tooDeepPaths;
    };

    BoundedJson() = delete;

    // The JSON of the text, with every container deeper than MAX_DEPTH left out.
    [[nodiscard]] static Parsed Parse(std::string_view text);
};

}  // namespace engine
