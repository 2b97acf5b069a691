#pragma once
// The request for the analytics server's parameter definitions: a GET of GetServerUrl() followed by
// "get_analytics_parameter", keepable, with the header "password".
//
// The server address and the password are settings of the deployment, set by the host. The header
// is a credential header: the queue fills in the password only as the request is sent, so neither
// the request file nor the log ever holds it. Until a password is set no request is made. Main
// thread only.

#include <functional>
#include <string>
#include <string_view>

namespace ZRAnalytics::Analytics {

class AnalyticsEventValidatorRequestHandler {
public:
    static constexpr std::string_view ENDPOINT = "get_analytics_parameter";
    static constexpr std::string_view PASSWORD_HEADER = "password";
    // The name under which CoreRequestCredentials holds the header's value.
    static constexpr std::string_view PASSWORD_CREDENTIAL = "analytics_parameters_password";

    using SuccessCallback = std::function<void(const std::string& response)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // An empty address or password is refused (logged) and changes nothing. The password is the
    // header's value as the server expects it (a Base64 text).
    static void SetServerUrl(std::string address);
    static void SetPassword(std::string_view password);

    // The live server's address, ending with "/".
    [[nodiscard]] static std::string GetServerUrl();

    // Queues the request through the facade's core part; without that part or a password the
    // error callback is called at once.
    void RequestParameterDefinitions(SuccessCallback onSuccess, ErrorCallback onError) const;
};

}  // namespace ZRAnalytics::Analytics
