#pragma once
// The inspectable side of a vendor stand-in: one JSON line per call, appended to a file the host
// names. Without a file nothing is written and the calls stay in memory only. The owner serialises
// the calls.

#include <filesystem>
#include <optional>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace vendors::remoteconfig {

class CallLogFile {
public:
    [[nodiscard]] const std::optional<std::filesystem::path>& Path() const noexcept { return m_file; }
    void SetPath(std::optional<std::filesystem::path> file) { m_file = std::move(file); }

    // A line that cannot be written is logged; the call itself is not affected.
    void Append(const nlohmann::json& call) const;

private:
    std::optional<std::filesystem::path> m_file;
};

}  // namespace vendors::remoteconfig
