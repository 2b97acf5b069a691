/*
 * Hands each call to the record file, then to memory; lookups filter a copy of the latter.
 */
#include "platform/vendors/CallLog.h"

#include <utility>

namespace vendors {

void CallLog::Add(nlohmann::json call) {
    // Must come before the move below, which gives the call away.
    m_file.Append(call);
    m_calls.Add(std::move(call));
}

std::vector<nlohmann::json> CallLog::Named(std::string_view call) const {
    std::vector<nlohmann::json> calls = m_calls.Items();
    std::erase_if(calls, [call](const nlohmann::json& line) { return line.value("call", "") != call; });
    return calls;
}

}  // namespace vendors
