#include "game/debug/meminfo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>

#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace {

constexpr std::int32_t KILOBYTES_PER_MEGABYTE = 1024;

// A line is counted by every rule it passes, in this order: the file's "SwapCached" and
// "Active(anon)"-style lines also contain the shorter names, which the exclusions keep apart.
struct LineRule {
    std::int32_t meminfo::Counts::*count;
    std::string_view contains;
    std::string_view unless;
    std::string_view alsoUnless;
};

constexpr LineRule LINE_RULES[] = {
    {&meminfo::Counts::memtotal, "memtotal", {}, {}},         {&meminfo::Counts::memfree, "memfree", {}, {}},
    {&meminfo::Counts::memavailable, "memavailable", {}, {}}, {&meminfo::Counts::memcache, "cached", "swapcached", {}},
    {&meminfo::Counts::active, "active", "inactive", "("},    {&meminfo::Counts::inactive, "inactive", "(", {}},
    {&meminfo::Counts::swapcached, "swapcached", {}, {}},     {&meminfo::Counts::swaptotal, "swaptotal", {}, {}},
    {&meminfo::Counts::swapfree, "swapfree", {}, {}},
};

[[nodiscard]] bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

[[nodiscard]] bool Passes(const LineRule& rule, std::string_view line) {
    return Contains(line, rule.contains) && !Contains(line, rule.unless) && !Contains(line, rule.alsoUnless);
}

// Lower-cased with every blank removed.
[[nodiscard]] std::string Compact(std::string_view line) {
    std::string compact;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isspace(byte)) compact += static_cast<char>(std::tolower(byte));
    }
    return compact;
}

}  // namespace

meminfo::Counts meminfo::minf;

bool meminfo::getMemInfo() { return getMemInfo(platform::Files::ReadAllText(MEMINFO_FILE)); }

bool meminfo::getMemInfo(const std::optional<std::string>& text) {
    minf = Counts{};
    if (!text) return false;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        ReadLine(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return true;
}

void meminfo::ReadLine(std::string_view line) {
    const std::string compact = Compact(line);
    for (const LineRule& rule : LINE_RULES)
        if (Passes(rule, compact)) minf.*rule.count = mVal(compact) / KILOBYTES_PER_MEGABYTE;
}

std::int32_t meminfo::mVal(std::string_view text) {
    const auto first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return 0;
    std::int64_t value = 0;
    const auto parsed = std::from_chars(text.data() + first, text.data() + text.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) return INT32_MAX;
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

void meminfo::gc_Collect() {
    ZRCore::Debugging::Debugger::Log("meminfo: no Java virtual machine to collect garbage in",
                                     SharedSystems::DEBUG_UTILS);
}
