#pragma once
// The request that asks the maker's live server for the player's country: a GET of
// CountryCodeUrl() with the header "password", keepable, for the request queue.
//
// The server address and the password are a deployment's settings, which the host sets; no
// password is built in. The header is a credential header: the queue fills in the Base64 of the
// password only as the request is sent, so neither the request file nor the log ever holds it, and
// without a password it does not send the request. Main thread only.

#include <string>
#include <string_view>

#include "sdk/services/CoreRequests/CoreRequest.h"

namespace ZRCore::Utils {

class CountryLookup {
public:
    static constexpr std::string_view DEFAULT_LIVE_SERVER = "https://live.zarrow.example";
    static constexpr std::string_view PATH = "/get_country";
    static constexpr std::string_view PASSWORD_HEADER = "password";
    // The name under which CoreRequestCredentials holds the header's value.
    static constexpr std::string_view PASSWORD_CREDENTIAL = "country_lookup_password";

    CountryLookup() = delete;

    // The live server followed by PATH.
    [[nodiscard]] static std::string CountryCodeUrl();
    // An empty address or password is refused (logged) and changes nothing.
    static void SetLiveServer(std::string address);
    static void SetPassword(std::string_view password);

    // The lookup request; while no password is set, the first one built logs that it will not be sent.
    [[nodiscard]] static CoreRequests::CoreRequest Build(CoreRequests::CoreRequest::SuccessCallback onSuccess,
                                                         CoreRequests::CoreRequest::ErrorCallback onError);
};

}  // namespace ZRCore::Utils
