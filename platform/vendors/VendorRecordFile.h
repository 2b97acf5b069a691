#pragma once
// The inspectable side of a vendor stand-in: one JSON line per call it was asked, in a file the host
// names. Without a file nothing is written. Each line reaches the operating system as it is
// written, so a run that is killed keeps every call made before. A file that reaches
// MAX_FILE_BYTES becomes the one earlier file (its name and ".1") and a new one starts, so a long
// run keeps its latest calls in bounded room. Safe from any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace vendors {

class VendorRecordFile {
public:
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    // The most of one text of a call that a line keeps, so that one huge call cannot fill the file.
    static constexpr std::size_t MAX_TEXT_BYTES = 4 * 1024;

    // Starts a new file there, making its folder and replacing an earlier file of that name; none
    // stops writing. A file that cannot be made is logged and nothing is written.
    void Open(std::optional<std::filesystem::path> file);

    // A line that cannot be written is logged; the call itself is not affected.
    void Append(const nlohmann::json& call);

private:
    std::mutex m_mutex;
    std::optional<std::filesystem::path> m_file;
    // Starts the file anew after moving a full one aside; the lock is held.
    void Rotate();

    std::ofstream m_out;
    std::uintmax_t m_written = 0;
};

}  // namespace vendors
