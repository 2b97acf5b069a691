#include "platform/vendors/VendorRecordFile.h"

#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace vendors {

namespace {

// The call with each text longer than MAX_TEXT_BYTES cut there.
nlohmann::json Bounded(const nlohmann::json& call) {
    nlohmann::json bounded = call;
    for (auto& value : bounded) {
        if (!value.is_string() || value.get_ref<const std::string&>().size() <= VendorRecordFile::MAX_TEXT_BYTES)
            continue;
        const std::string& text = value.get_ref<const std::string&>();
        value = fmt::format("{}... ({} bytes in all)",
                            std::string_view(text).substr(0, VendorRecordFile::MAX_TEXT_BYTES), text.size());
    }
    return bounded;
}

}  // namespace

void VendorRecordFile::Open(std::optional<std::filesystem::path> file) {
    std::unique_lock lock(m_mutex);
    m_out.close();
    m_written = 0;
    m_file = std::move(file);
    if (!m_file) return;
    std::filesystem::path earlier = *m_file;
    earlier += ".1";
    std::error_code removed;
    std::filesystem::remove(earlier, removed);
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
    const std::string line = Bounded(call).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (m_written > 0 && m_written + line.size() > MAX_FILE_BYTES) Rotate();
    m_out << line << std::flush;
    m_written += line.size();
    if (m_out) return;
    // Closed, so the fault is logged once rather than at every later call.
    m_out.close();
    const std::string error = fmt::format("Vendor calls can no longer be written to '{}'.", m_file->string());
    lock.unlock();
    engine::Debug::LogError(error);
}

void VendorRecordFile::Rotate() {
    m_out.close();
    std::filesystem::path earlier = *m_file;
    earlier += ".1";
    std::error_code error;
    std::filesystem::rename(*m_file, earlier, error);
    // A file that cannot be moved aside is started anew all the same: the room stays bounded.
    m_out.open(*m_file, std::ios::trunc);
    m_written = 0;
}

}  // namespace vendors
