#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

#include <map>
#include <utility>

#include "sdk/base/Debugging/Debugger.h"

namespace ZRCore::CoreRequests {
namespace {

std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}

}  // namespace

bool CoreRequestCredentials::Set(const std::string& name, std::string value) {
    if (name.empty() || value.find_first_of("\r\n") != std::string::npos) {
        // The value stays out of the log: it is a secret.
        Debugging::Debugger::Error("CoreRequestCredentials::Set() - refused the credential '" + name +
                                   "': it needs a name and a value without line breaks");
        return false;
    }
    Table().insert_or_assign(name, std::move(value));
    return true;
}

std::optional<std::string> CoreRequestCredentials::Find(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) return std::nullopt;
    return found->second;
}

}  // namespace ZRCore::CoreRequests
