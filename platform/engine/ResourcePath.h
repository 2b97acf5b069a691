#pragma once
// Resource paths: relative to the resources folder, '/'-separated, without extension
// ("Levels/Level01"). Every path is checked here before it reaches the file system, so that no
// path leaves the resources folder and each resource has one spelling (one cache entry).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourcePath {
public:
    // Why `path` cannot name a resource, naming the path; nothing when it can. Refused: an empty
    // path, a NUL, a backslash, an absolute path, and empty, "." or ".." segments.
    [[nodiscard]] static std::optional<std::string> Validate(std::string_view path);
    // The same for a folder, where "" is the resources folder itself and a trailing '/' is allowed.
    [[nodiscard]] static std::optional<std::string> ValidateFolder(std::string_view folder);
    // The last segment: the name of what is loaded from the path.
    [[nodiscard]] static std::string_view Name(std::string_view path) noexcept;
};

}  // namespace engine
