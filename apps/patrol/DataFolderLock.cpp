/*
 * Holds a data folder through flock on a file in it, with the open descriptor standing for the
 * lock. Moves hand the descriptor on, so one object at a time closes it.
 */
#include "DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

DataFolderLock::Taken DataFolderLock::Take(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / FILE_NAME;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // An existing lock file in a folder this user may only read can still be locked.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // The caller still gets a lock object here, with no problem text, but it holds nothing and its
    // destructor closes nothing.
    if (descriptor < 0) return {DataFolderLock(-1), {}};
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {DataFolderLock(descriptor), {}};
    // Kept before close, which may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        return {std::nullopt,
                fmt::format("the data folder {} is in use by another run of the game", dataFolder.string())};
    return {std::nullopt, fmt::format("cannot lock the data folder {}: {}", dataFolder.string(), std::strerror(error))};
}

// The source is left at -1, so its destructor cannot close the descriptor and release the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (m_descriptor >= 0) close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

// Closing the file releases the lock.
DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}
