/*
 * Builds the country request from two settings, the server address kept here and the password kept
 * in CoreRequestCredentials. The password is stored together with the server it belongs to, so
 * changing the address has to move it as well. Build reads the address at the time of the call, so
 * set it beforehand.
 */
#include "sdk/services/Device/CountryLookup.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Encoding/Base64.h"
#include "sdk/services/CoreRequests/CoreRequestCredentials.h"

namespace ZRCore::Utils {
namespace {

using CoreRequests::CoreRequestCredentials;
using Debugging::Debugger;

// The single copy of the address, handed out by reference so that SetLiveServer can replace it.
std::string& LiveServer() {
    static std::string s_liveServer(CountryLookup::DEFAULT_LIVE_SERVER);
    return s_liveServer;
}

void StorePassword(std::string_view password) {
    // Base64 only gives the password its header form, "abc" becoming "YWJj"; it does not hide it.
    const std::string header =
        Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
    CoreRequestCredentials::Set(std::string(CountryLookup::PASSWORD_CREDENTIAL), header, LiveServer());
}

}  // namespace

// PATH starts with a slash, so the address is expected without one at its end.
std::string CountryLookup::CountryCodeUrl() { return LiveServer() + std::string(PATH); }

void CountryLookup::SetLiveServer(std::string address) {
    if (address.empty()) {
        Debugger::Error("CountryLookup.SetLiveServer() - an empty address is refused");
        return;
    }
    LiveServer() = std::move(address);
    // A password set earlier is still tied to the previous address; without this step it would not
    // follow to the new server.
    CoreRequestCredentials::MoveToServer(PASSWORD_CREDENTIAL, LiveServer());
}

void CountryLookup::SetPassword(std::string_view password) {
    if (password.empty()) {
        Debugger::Error("CountryLookup.SetPassword() - an empty password is refused");
        return;
    }
    StorePassword(password);
}

CoreRequests::CoreRequest CountryLookup::Build(CoreRequests::CoreRequest::SuccessCallback onSuccess,
                                               CoreRequests::CoreRequest::ErrorCallback onError) {
    // No password is built in: a deployment sets its own. Without one the queue keeps the request
    // but does not send it, and the log says why once in the run.
    static bool s_unconfiguredLogged = false;
    // The order of the two tests matters: the flag is set only when the password is missing, so a
    // build that finds one does not use up the single warning.
    if (!CoreRequestCredentials::Find(PASSWORD_CREDENTIAL) && !std::exchange(s_unconfiguredLogged, true))
        Debugger::Warning("CountryLookup - no password is configured for this deployment: the country lookup is "
                          "not sent");
    std::vector<CoreRequests::CoreRequestHeader> headers{CoreRequests::CoreRequestHeader::Credential(
        CoreRequests::RequestHeader::CUSTOM_HEADER, std::string(PASSWORD_CREDENTIAL), std::string(PASSWORD_HEADER))};
    return {CoreRequests::RequestMethod::GET,
            {},
            CountryCodeUrl(),
            {},
            std::nullopt,
            std::move(headers),
            std::move(onSuccess),
            std::move(onError),
            true};
}

}  // namespace ZRCore::Utils
