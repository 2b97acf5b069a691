#pragma once
// Free memory and storage figures of the device, in whole megabytes (truncated, at most the
// largest 32-bit int), for the low-end device tests. Main thread only.
//
// Storage is the file system that holds the persistent data folder; memory is the kernel's
// free memory plus its page cache. A figure that cannot be read is 0. The device queries sit
// behind a seam so that tests can answer them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ZRCore::Utils {

struct DiskSpace {
    std::uint64_t availableBytes = 0;  // what the application may still write
    std::uint64_t totalBytes = 0;
};

class MemoryInfoUtils {
public:
    [[nodiscard]] static int GetAvailableDiskSpace();
    [[nodiscard]] static int GetTotalDiskSpace();
    // Total less available, so the space reserved for the system counts as occupied.
    [[nodiscard]] static int GetOccupiedDiskSpace();
    [[nodiscard]] static int GetAvailableRAMSpace();

    // The text of the kernel's memory information ("/proc/meminfo" by default), nothing when
    // it cannot be read.
    using MemInfoQuery = std::function<std::optional<std::string>()>;
    // The storage space (of the persistent data folder by default), nothing when unknown.
    using DiskSpaceQuery = std::function<std::optional<DiskSpace>()>;
    // An empty function restores the device's own query.
    static void SetMemInfoQuery(MemInfoQuery query);
    static void SetDiskSpaceQuery(DiskSpaceQuery query);
};

}  // namespace ZRCore::Utils
