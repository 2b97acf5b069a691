#pragma once
// One program at a time per data folder: an exclusive lock on a file in it, held until the lock
// object goes. Two programs on one folder would each save over the other's values.

#include <filesystem>
#include <optional>
#include <string>

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "patrol.lock";

    // The lock, or why it cannot be had (another program holds it). A folder in which no lock file
    // can be made or opened (a read-only folder) is not locked: nothing of such a run is saved.
    struct Taken;
    [[nodiscard]] static Taken Take(const std::filesystem::path& dataFolder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) noexcept : m_descriptor(descriptor) {}

    int m_descriptor = -1;  // -1: the folder is not locked
};

struct DataFolderLock::Taken {
    std::optional<DataFolderLock> lock;
    std::string problem;  // set when lock is none
};
