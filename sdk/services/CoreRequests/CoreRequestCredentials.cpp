#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "sdk/base/Debugging/Debugger.h"

namespace ZRCore::CoreRequests {
namespace {

struct Credential {
    std::string value;
    std::string server;  // ServerOf the address it was set for
};

std::map<std::string, Credential, std::less<>>& Table() {
    static std::map<std::string, Credential, std::less<>> table;
    return table;
}

}  // namespace

bool CoreRequestCredentials::Set(const std::string& name, std::string value, std::string_view server) {
    std::string own = ServerOf(server);
    if (name.empty() || value.find_first_of("\r\n") != std::string::npos || own.empty()) {
        // The value stays out of the log: it is a secret.
        Debugging::Debugger::Error("CoreRequestCredentials::Set() - refused the credential '" + name +
                                   "': it needs a name, a value without line breaks and a server address");
        return false;
    }
    Table().insert_or_assign(name, Credential{std::move(value), std::move(own)});
    return true;
}

void CoreRequestCredentials::MoveToServer(std::string_view name, std::string_view server) {
    const auto found = Table().find(name);
    if (found == Table().end()) return;
    // A server without a host takes the credential from every server.
    found->second.server = ServerOf(server);
}

std::optional<std::string> CoreRequestCredentials::Find(std::string_view name) {
    const auto found = Table().find(name);
    if (found == Table().end()) return std::nullopt;
    return found->second.value;
}

std::optional<std::string> CoreRequestCredentials::FindFor(std::string_view name, std::string_view address) {
    const auto found = Table().find(name);
    if (found == Table().end() || found->second.server.empty() || found->second.server != ServerOf(address))
        return std::nullopt;
    return found->second.value;
}

bool CoreRequestCredentials::BelongsElsewhere(std::string_view name, std::string_view address) {
    const auto found = Table().find(name);
    return found != Table().end() && found->second.server != ServerOf(address);
}

std::string CoreRequestCredentials::ServerOf(std::string_view address) {
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return {};
    const std::size_t hostStart = schemeEnd + 3;
    const std::string_view authority = address.substr(hostStart, address.find_first_of("/?#", hostStart) - hostStart);
    // User information would make "http://live.example@elsewhere" look like the live server.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
    // Scheme and host are compared without regard to case, as the address resolves.
    std::string server(address.substr(0, hostStart));
    server += authority;
    std::ranges::transform(server, server.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return server;
}

}  // namespace ZRCore::CoreRequests
