/*
 * Reads two counts out of the kernel's memory text. Parse cuts the text into lines, normalises
 * each one, tests it against the rule table and writes the converted number through the rule's
 * member pointer, so a new count needs a field and a table row but no new parsing code.
 */
#include "sdk/services/Device/MemInfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace ZRCore::Utils {
namespace {

constexpr std::uint64_t KILOBYTES_PER_MEGABYTE = 1024;

struct CountRule {
    int MemInfo::*count;
    std::string_view contains;
    std::string_view unless;  // empty when nothing rules the line out
};

// "swapcached" contains "cached", so without the exclusion that line would also write memcache.
constexpr CountRule COUNT_RULES[] = {
    {&MemInfo::memfree, "memfree", {}},
    {&MemInfo::memcache, "cached", "swapcached"},
};

[[nodiscard]] bool Contains(std::string_view text, std::string_view part) noexcept {
    return text.find(part) != std::string_view::npos;
}

[[nodiscard]] std::string Normalised(std::string_view line) {
    std::string normalised;
    normalised.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // The character functions are undefined for negative values, hence the unsigned byte.
        if (!std::isspace(byte)) normalised += static_cast<char>(std::tolower(byte));
    }
    return normalised;
}

// The first run of digits as a count of kilobytes, in whole megabytes; 0 when there is none.
[[nodiscard]] int Megabytes(std::string_view line) {
    const auto first = line.find_first_of("0123456789");
    if (first == std::string_view::npos) return 0;
    std::uint64_t kilobytes = 0;
    const auto parsed = std::from_chars(line.data() + first, line.data() + line.size(), kilobytes);
    // On overflow from_chars leaves the value at 0, so the largest number is put in its place and
    // ends as INT_MAX below.
    if (parsed.ec == std::errc::result_out_of_range) kilobytes = UINT64_MAX;
    return static_cast<int>(std::min<std::uint64_t>(kilobytes / KILOBYTES_PER_MEGABYTE, INT_MAX));
}

}  // namespace

MemInfo MemInfo::Parse(std::string_view text) {
    MemInfo info;
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        const std::string line = Normalised(text.substr(0, lineEnd));
        // A last line without a newline empties the text, which ends the loop.
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        for (const CountRule& rule : COUNT_RULES) {
            const bool matches = Contains(line, rule.contains) && (rule.unless.empty() || !Contains(line, rule.unless));
            // "MemFree: 204800 kB" gives 204800 / 1024 = 200; a later matching line would
            // overwrite it.
            if (matches) info.*rule.count = Megabytes(line);
        }
    }
    return info;
}

}  // namespace ZRCore::Utils
