#include "platform/vendors/VendorRecordFile.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace vendors {

void VendorRecordFile::Open(std::optional<std::filesystem::path> file) {
    std::unique_lock lock(m_mutex);
    m_out.close();
    m_file = std::move(file);
    if (!m_file) return;
    // A folder that cannot be made is logged there; the stream stays closed and nothing is written.
    if (m_file->has_parent_path() && !platform::Files::CreateDirectories(m_file->parent_path())) return;
    m_out.open(*m_file, std::ios::trunc);
    if (m_out) return;
    const std::string error = fmt::format("A vendor record file cannot be made at '{}'.", m_file->string());
    // Logged without the lock: a log line may itself be recorded.
    lock.unlock();
    engine::Debug::LogError(error);
}

void VendorRecordFile::Append(const nlohmann::json& call) {
    std::unique_lock lock(m_mutex);
    if (!m_file || !m_out.is_open()) return;
    m_out << call.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (m_out) return;
    // Closed, so the fault is logged once rather than at every later call.
    m_out.close();
    const std::string error = fmt::format("Vendor calls can no longer be written to '{}'.", m_file->string());
    lock.unlock();
    engine::Debug::LogError(error);
}

}  // namespace vendors
