/*
 * Both writers end in WriteAllBytesAtomic, which fills and syncs a temporary sibling, renames it
 * over the target and, for a durable write, syncs the folder; both readers share ReadWhole. The
 * POSIX helpers carry failures as errno values and the filesystem calls fill an error_code, so
 * that the public methods can turn them into a log line and a plain result. The one piece of
 * shared mutable state is the atomic counter behind the temporary names.
 */
#include "platform/os/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "platform/engine/Debug.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view APPLICATION_FOLDER = "zarrow-patrol";

fs::path TemporaryRoot() {
    std::error_code error;
    fs::path root = fs::temp_directory_path(error);
    // The lookup fails when, for instance, TMPDIR names something that is not a folder.
    return error ? fs::path("/tmp") : root;
}

std::string SystemMessage(int error) { return std::error_code(error, std::system_category()).message(); }

// Hidden and unique per process and call, so neither folder listings nor concurrent writers of
// the same target trip over it.
fs::path TemporarySibling(const fs::path& file) {
    static std::atomic<unsigned> s_counter{0};
    // The first write of "save.db" by process 41 goes to ".save.db.41-1.tmp". Staying in the
    // target's folder keeps both names on one file system, without which the rename would fail.
    return file.parent_path() / fmt::format(".{}.{}-{}.tmp", file.filename().string(), ::getpid(), ++s_counter);
}

// 0 once the bytes are in the new file and on the disk; the errno of the failure otherwise.
int WriteDurably(const fs::path& file, std::span<const std::uint8_t> bytes) {
    // O_EXCL makes the open fail if the name already exists, so bytes never land in a file that
    // another writer made.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    int error = 0;
    // A write may take fewer bytes than asked: if 6 of 10 are taken, the next round sends 4 from
    // offset 6. EINTR changes neither done nor error, so the same piece is tried again. An empty
    // span skips the loop and leaves an empty file.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written >= 0)
            done += static_cast<std::size_t>(written);
        else if (errno != EINTR)
            error = errno;
    }
    // This sync has to come before the caller's rename; otherwise the new name could reach the
    // disk ahead of its content.
    if (error == 0 && ::fsync(descriptor) != 0) error = errno;
    // The descriptor is closed on failure too, and a close error counts only when nothing failed
    // earlier, so the first cause is the one reported.
    if (::close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

// Makes the rename itself durable. Best effort: the new content is in place either way, and some
// file systems refuse to sync a folder.
void SyncFolder(const fs::path& file) {
    // A bare name such as "a.txt" has an empty parent path, which cannot be opened; its folder is
    // the current one.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Reads to the end of the file instead of asking for its size first, so a file that grows
// meanwhile is still held to maxBytes.
template <typename Container>
std::optional<Container> ReadWhole(const fs::path& file,
                                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int error = descriptor < 0 ? errno : 0;
    Container content;
    while (error == 0) {
        char chunk[64 * 1024];
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count == 0) break;
        // The content never exceeds maxBytes, so the subtraction cannot wrap, while a sum could
        // when maxBytes is the largest size_t. With a limit of 100000, a first chunk of 65536
        // leaves 34464, and a second of 40000 sets EFBIG. A file of exactly maxBytes passes.
        if (count > 0 && static_cast<std::size_t>(count) > maxBytes - content.size())
            error = EFBIG;
        else if (count > 0)
            content.insert(content.end(), chunk, chunk + count);
        else if (errno != EINTR)
            error = errno;
    }
    if (descriptor >= 0) ::close(descriptor);
    if (error == 0) return content;
    if (error == EFBIG)
        engine::Debug::LogError(
            fmt::format("Files: cannot read '{}': it is larger than {} bytes", file.string(), maxBytes));
    else if (error != ENOENT)
        engine::Debug::LogError(fmt::format("Files: cannot read '{}': {}", file.string(), SystemMessage(error)));
    return std::nullopt;
}

std::string UtcTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own struct; gmtime would share one static buffer between
    // threads.
    gmtime_r(&now, &utc);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc));
}

}  // namespace

fs::path Files::DefaultPersistentDataPath() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / APPLICATION_FOLDER;
    // An empty HOME is passed over, since it would give a path relative to the current folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / APPLICATION_FOLDER;
    // The "data" subfolder keeps lasting files apart from the cache, whose default folder is its
    // parent.
    return TemporaryRoot() / APPLICATION_FOLDER / "data";
}

fs::path Files::DefaultTemporaryCachePath() { return TemporaryRoot() / APPLICATION_FOLDER; }

bool Files::WriteAllBytesAtomic(const fs::path& file, std::span<const std::uint8_t> bytes, Durability durability) {
    // True of an empty path and of one that ends in a slash, such as "saves/".
    if (!file.has_filename()) {
        engine::Debug::LogError(fmt::format("Files: cannot write '{}': the path names no file", file.string()));
        return false;
    }
    const fs::path temporary = TemporarySibling(file);
    int error = WriteDurably(temporary, bytes);
    // rename replaces an existing target in one step and uses up the temporary name, so only the
    // failure path below has something to unlink.
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) {
        if (durability == Durability::Durable) SyncFolder(file);
        return true;
    }
    ::unlink(temporary.c_str());
    engine::Debug::LogError(fmt::format("Files: cannot write '{}': {}", file.string(), SystemMessage(error)));
    return false;
}

bool Files::WriteAllTextAtomic(const fs::path& file, std::string_view text, Durability durability) {
    return WriteAllBytesAtomic(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, durability);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& file, std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
}

std::optional<std::string> Files::ReadAllText(const fs::path& file) { return ReadWhole<std::string>(file); }

bool Files::Exists(const fs::path& path) noexcept {
    std::error_code ignored;
    // A failed lookup, such as one without permission, also answers false.
    return fs::exists(path, ignored);
}

bool Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // Removing a path that does not exist sets no error, so it counts as success; the return value
    // of remove would be false there.
    if (!error) return true;
    engine::Debug::LogError(fmt::format("Files: cannot delete '{}': {}", path.string(), error.message()));
    return false;
}

bool Files::CreateDirectories(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // An already existing folder sets no error either, though create_directories returns false for
    // it.
    if (!error) return true;
    engine::Debug::LogError(fmt::format("Files: cannot create the folder '{}': {}", folder.string(), error.message()));
    return false;
}

std::optional<fs::path> Files::KeepAside(const fs::path& file, std::span<const std::string_view> companions) {
    fs::path aside = file;
    aside += ".damaged-" + UtcTimeText();
    std::error_code error;
    // A rename would overwrite an existing file, so a free name is sought first: the plain one,
    // then the same with "-2", "-3" and so on. A failed lookup reads as free and ends the loop,
    // leaving the rename to report the trouble.
    for (int copy = 2; fs::exists(aside, error); ++copy) {
        aside = file;
        aside += fmt::format(".damaged-{}-{}", UtcTimeText(), copy);
    }
    fs::rename(file, aside, error);
    if (error) {
        engine::Debug::LogError(
            fmt::format("Files: cannot move '{}' aside to '{}': {}", file.string(), aside.string(), error.message()));
        return std::nullopt;
    }
    for (const std::string_view suffix : companions) {
        fs::path companion = file;
        // Suffixes go on the end of both full names: with "-wal", "a.db-wal" becomes
        // "a.db.damaged-<time>-wal", which still matches the moved file.
        companion += suffix;
        fs::path companionAside = aside;
        companionAside += suffix;
        if (fs::exists(companion, error)) fs::rename(companion, companionAside, error);
    }
    return aside;
}

}  // namespace platform
