/*
 * Answers the storage and memory figures through two replaceable queries kept in one shared
 * Queries object. Each getter runs its query anew, nothing is cached, and turns the result into
 * whole megabytes that fit an int. A failed query becomes zeros in CurrentDiskSpace or an early 0
 * in GetAvailableRAMSpace, so callers cannot tell it from a real 0.
 */
#include "sdk/services/Device/MemoryInfoUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sys/statvfs.h>

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/services/Device/MemInfo.h"

namespace ZRCore::Utils {
namespace {

constexpr std::uint64_t BYTES_PER_MEGABYTE = 1024 * 1024;
constexpr const char* MEMINFO_FILE = "/proc/meminfo";

std::optional<std::string> ReadDeviceMemInfo() { return platform::Files::ReadAllText(MEMINFO_FILE); }

// The data folder need not exist yet; the nearest folder above it that does is on the same
// file system as the folder will be.
[[nodiscard]] std::filesystem::path NearestExistingFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // An absolute path gives the climb below a fixed end: the root has no relative part, so the
    // loop stops there even if nothing exists.
    auto path = std::filesystem::absolute(folder, ignored);
    while (!platform::Files::Exists(path) && path.has_relative_path()) path = path.parent_path();
    return path;
}

std::optional<DiskSpace> QueryDeviceDiskSpace() {
    const auto folder = NearestExistingFolder(engine::Application::persistentDataPath());
    struct statvfs facts {};
    if (::statvfs(folder.c_str(), &facts) != 0) {
        // errno is read first, before formatting or logging can change it.
        const std::error_code error(errno, std::generic_category());
        Debugging::Debugger::Error(
            fmt::format("MemoryInfoUtils: cannot read the disk space of '{}': {}", folder.string(), error.message()));
        return std::nullopt;
    }
    // Both block counts are in units of f_frsize. They are widened to 64 bits before multiplying,
    // because the product can exceed a 32-bit type.
    return DiskSpace{.availableBytes = std::uint64_t{facts.f_bavail} * facts.f_frsize,
                     .totalBytes = std::uint64_t{facts.f_blocks} * facts.f_frsize};
}

struct Queries {
    MemoryInfoUtils::MemInfoQuery memInfo = ReadDeviceMemInfo;
    MemoryInfoUtils::DiskSpaceQuery diskSpace = QueryDeviceDiskSpace;
};

Queries& CurrentQueries() {
    static Queries queries;
    return queries;
}

[[nodiscard]] int ClampToInt(std::uint64_t value) noexcept {
    return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

[[nodiscard]] int Megabytes(std::uint64_t bytes) noexcept { return ClampToInt(bytes / BYTES_PER_MEGABYTE); }

[[nodiscard]] DiskSpace CurrentDiskSpace() { return CurrentQueries().diskSpace().value_or(DiskSpace{}); }

}  // namespace

int MemoryInfoUtils::GetAvailableDiskSpace() { return Megabytes(CurrentDiskSpace().availableBytes); }

int MemoryInfoUtils::GetTotalDiskSpace() { return Megabytes(CurrentDiskSpace().totalBytes); }

int MemoryInfoUtils::GetOccupiedDiskSpace() {
    const DiskSpace space = CurrentDiskSpace();
    // The minimum keeps the unsigned subtraction from wrapping when more is available than the
    // total. Subtracting bytes before truncating matters too: 10.5 MB less 3.75 MB gives 6, while
    // 10 - 3 would give 7.
    return Megabytes(space.totalBytes - std::min(space.availableBytes, space.totalBytes));
}

int MemoryInfoUtils::GetAvailableRAMSpace() {
    const auto text = CurrentQueries().memInfo();
    if (!text) return 0;
    const MemInfo info = MemInfo::Parse(*text);
    // Each count can be as large as INT_MAX, so they are added in 64 bits and clamped afterwards.
    return ClampToInt(static_cast<std::uint64_t>(info.memfree) + static_cast<std::uint64_t>(info.memcache));
}

void MemoryInfoUtils::SetMemInfoQuery(MemInfoQuery query) {
    CurrentQueries().memInfo = query ? std::move(query) : ReadDeviceMemInfo;
}

void MemoryInfoUtils::SetDiskSpaceQuery(DiskSpaceQuery query) {
    CurrentQueries().diskSpace = query ? std::move(query) : QueryDeviceDiskSpace;
}

}  // namespace ZRCore::Utils
