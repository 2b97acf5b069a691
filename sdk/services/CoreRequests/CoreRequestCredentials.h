#pragma once
// The secrets that requests carry in headers, by name. The code that owns a secret sets it when the
// SDK starts, with the server it belongs to; a credential header names it, and the sender looks the
// value up as the request goes out, so that no secret reaches the request file or the log. A
// credential goes only to its own server (scheme, host and port): a request kept from a run with
// another deployment cannot carry this deployment's secret elsewhere. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace ZRCore::CoreRequests {

class CoreRequestCredentials {
public:
    CoreRequestCredentials() = delete;

    // Sets or replaces a credential and the server (an address, of which scheme, host and port
    // count) it is sent to. A name that is empty, a value with a line break (it would break the
    // header), or a server without a host, is logged and refused: false.
    static bool Set(const std::string& name, std::string value, std::string_view server);
    // A credential follows its owner's new server, and is never sent to the one before; nothing
    // when none of that name is set.
    static void MoveToServer(std::string_view name, std::string_view server);
    // Empty when no credential of that name is set.
    [[nodiscard]] static std::optional<std::string> Find(std::string_view name);
    // The credential, when it is set for the server of that address; empty otherwise.
    [[nodiscard]] static std::optional<std::string> FindFor(std::string_view name, std::string_view address);
    // Whether the credential is set for a server other than that address's.
    [[nodiscard]] static bool BelongsElsewhere(std::string_view name, std::string_view address);
    // "scheme://host[:port]" of an address; empty for one without "://" and a host.
    [[nodiscard]] static std::string ServerOf(std::string_view address);
};

}  // namespace ZRCore::CoreRequests
