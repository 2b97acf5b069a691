#pragma once
// The inspectable side of a vendor stand-in: one JSON line per call it was asked, in a file the host
// names. Without a file nothing is written. Each line reaches the operating system as it is
// written, so a run that is killed keeps every call made before. Safe from any thread.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace vendors {

class VendorRecordFile {
public:
    // Starts a new file there, making its folder and replacing an earlier file of that name; none
    // stops writing. A file that cannot be made is logged and nothing is written.
    void Open(std::optional<std::filesystem::path> file);

    // A line that cannot be written is logged; the call itself is not affected.
    void Append(const nlohmann::json& call);

private:
    std::mutex m_mutex;
    std::optional<std::filesystem::path> m_file;
    std::ofstream m_out;
};

}  // namespace vendors
