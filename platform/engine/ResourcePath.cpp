/*
 * Checks resource paths as text alone, without asking the file system. Problem names the first
 * broken rule, and Refusal turns it into a message with the quoted path; an empty optional means
 * the path is accepted.
 */
#include "platform/engine/ResourcePath.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Control characters (a NUL above all) are shown escaped, so the message prints whole.
std::string Quoted(std::string_view path) {
    std::string quoted = "\"";
    for (const char c : path) {
        // The cast keeps bytes from 0x80 up, negative where char is signed, from passing as
        // control characters, so UTF-8 names print unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::optional<std::string_view> Problem(std::string_view path) {
    if (path.empty()) return "it is empty";
    if (path.find('\0') != std::string_view::npos) return "it contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "it contains a backslash (resource paths use '/')";
    if (path.front() == '/') return "it is absolute (resource paths are relative to the resources folder)";
    // With <= a trailing slash is caught: in "a/" the second round starts at 2, the size, and
    // finds an empty segment.
    for (std::size_t start = 0; start <= path.size();) {
        // The last segment has no slash after it, so min turns npos into the path's size.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return "it has an empty segment";
        if (segment == "..") return "it leaves the resources folder (\"..\")";
        if (segment == ".") return "it has a \".\" segment";
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<std::string> Refusal(std::string_view path, std::optional<std::string_view> problem) {
    if (!problem) return std::nullopt;
    return "invalid resource path " + Quoted(path) + ": " + std::string(*problem);
}
}  // namespace

std::optional<std::string> ResourcePath::Validate(std::string_view path) { return Refusal(path, Problem(path)); }

std::optional<std::string> ResourcePath::ValidateFolder(std::string_view folder) {
    if (folder.empty()) return std::nullopt;
    // One slash is taken off: "Levels/" is checked as "Levels", but "Levels//" still fails on an
    // empty segment and "/" as empty.
    const bool trailingSlash = folder.back() == '/';
    return Refusal(folder, Problem(trailingSlash ? folder.substr(0, folder.size() - 1) : folder));
}

std::string_view ResourcePath::Name(std::string_view path) noexcept {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
