#pragma once
// The device's memory counts, read from the kernel's memory information file into one static
// record, in megabytes, for the development overlays. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class meminfo {
public:
    static constexpr std::string_view MEMINFO_FILE = "/proc/meminfo";

    struct Counts {
        std::int32_t memtotal = 0;
        std::int32_t memfree = 0;
        std::int32_t memavailable = 0;
        std::int32_t swaptotal = 0;
        std::int32_t swapfree = 0;
        std::int32_t memcache = 0;
        std::int32_t active = 0;
        std::int32_t inactive = 0;
        std::int32_t swapcached = 0;
        // No line of the file fills these three.
        std::int32_t memLoad = 0;
        std::int32_t memused = 0;
        std::int32_t memwired = 0;
    };

    meminfo() = delete;

    // Reads the file into minf: false, with every count 0, when it cannot be read.
    static bool getMemInfo();
    // The same from a text in the file's format; nothing stands for a file that cannot be read.
    static bool getMemInfo(const std::optional<std::string>& text);
    // The value of the first run of digits in the text; 0 without digits, the largest 32-bit
    // value for a run beyond it.
    [[nodiscard]] static std::int32_t mVal(std::string_view text);
    // This host runs no Java virtual machine, so there is nothing to collect; the request is logged.
    static void gc_Collect();

    static Counts minf;

private:
    static void ReadLine(std::string_view line);
};
