#pragma once
// The memory counts the SDK reads from the kernel's memory information text (the format of
// "/proc/meminfo": one "Name:   value kB" line per count), in megabytes.

#include <string_view>

namespace ZRCore::Utils {

struct MemInfo {
    int memfree = 0;   // the "MemFree" line
    int memcache = 0;  // the "Cached" line (the page cache, not "SwapCached")

    // Each line is matched lower-cased with its blanks removed; its first run of digits is the
    // count in kilobytes, truncated to whole megabytes. Counts without a line stay 0.
    [[nodiscard]] static MemInfo Parse(std::string_view text);
};

}  // namespace ZRCore::Utils
