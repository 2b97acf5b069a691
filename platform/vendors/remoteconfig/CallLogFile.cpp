/*
 * Appends each call as one line of JSON, creating the parent directory first and reopening the
 * file every time.
 */
#include "platform/vendors/remoteconfig/CallLogFile.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace vendors::remoteconfig {

void CallLogFile::Append(const nlohmann::json& call) const {
    if (!m_file) return;
    if (m_file->has_parent_path()) platform::Files::CreateDirectories(m_file->parent_path());
    std::ofstream out(*m_file, std::ios::app);
    // An indent of -1 keeps the call on one line, and the replace handler substitutes invalid
    // UTF-8 where dump would otherwise throw.
    out << call.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) engine::Debug::LogError(fmt::format("A vendor call could not be written to '{}'.", m_file->string()));
}

}  // namespace vendors::remoteconfig
