#pragma once
// Whole-file reads and writes, and the default places of the application's folders (the folders in
// use are engine::Application's, which the host may point elsewhere).
//
// The default persistent data folder is <app> under $XDG_DATA_HOME (or ~/.local/share), the cache
// folder <app> under the temporary folder; neither is created here. Writes are atomic: the bytes go to a temporary file beside the target, reach
// the disk, then replace the target by a rename, so readers and crashes see the old file or the
// new one, never a mix. Faults are logged and answered as false or nullopt; a missing file is not
// a fault. Safe from any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    [[nodiscard]] static std::filesystem::path DefaultPersistentDataPath();
    [[nodiscard]] static std::filesystem::path DefaultTemporaryCachePath();

    // What a write waits on. A durable write has its rename on the disk before it answers. A
    // cache's (a file whose loss costs only fetching it again) skips the folder's sync: a crash soon
    // after may bring back the old file, or no file, but never part of the new one.
    enum class Durability { Durable, Cache };

    // On failure the old file, if any, is left as it was.
    static bool WriteAllBytesAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                    Durability durability = Durability::Durable);
    static bool WriteAllTextAtomic(const std::filesystem::path& file, std::string_view text,
                                   Durability durability = Durability::Durable);

    // A file longer than maxBytes is refused (logged), so that a damaged one cannot take the memory.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> ReadAllBytes(
        const std::filesystem::path& file, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
    [[nodiscard]] static std::optional<std::string> ReadAllText(const std::filesystem::path& file);

    [[nodiscard]] static bool Exists(const std::filesystem::path& path) noexcept;
    // Removes a file or an empty folder; true when nothing is left at the path.
    static bool Delete(const std::filesystem::path& path);
    // Makes the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& folder);
    // Renames a damaged file to a free name beside it, its name and ".damaged-" with the UTC time,
    // and each companion (the file's name and a suffix, such as a journal) along with it: nothing
    // of it is lost, and a new file can take its place. The new name; nothing when the rename failed.
    [[nodiscard]] static std::optional<std::filesystem::path> KeepAside(
        const std::filesystem::path& file, std::span<const std::string_view> companions = {});
};

}  // namespace platform
