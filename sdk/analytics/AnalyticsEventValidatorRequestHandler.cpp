/*
 * Builds and queues a GET for the parameter definitions from an address and a password that are
 * process-wide, not per object. The address sits in a function-local static; the password is
 * handed to CoreRequestCredentials under a fixed name, together with the address it belongs to.
 * The request carries that name and not the password, so SetPassword must have run before
 * RequestParameterDefinitions can queue anything.
 */
#include "sdk/analytics/AnalyticsEventValidatorRequestHandler.h"

#include <optional>
#include <utility>
#include <vector>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/CoreRequests/CoreRequest.h"
#include "sdk/services/CoreRequests/CoreRequestCredentials.h"
#include "sdk/services/Device/CountryLookup.h"

namespace ZRAnalytics::Analytics {

namespace {

using ZRCore::CoreRequests::CoreRequestCredentials;
using ZRCore::Debugging::Debugger;

std::string& ServerUrl() {
    static std::string s_serverUrl(ZRCore::Utils::CountryLookup::DEFAULT_LIVE_SERVER);
    return s_serverUrl;
}

}  // namespace

void AnalyticsEventValidatorRequestHandler::SetServerUrl(std::string address) {
    if (address.empty()) {
        Debugger::Error("AnalyticsEventValidatorRequestHandler.SetServerUrl() - an empty address is refused");
        return;
    }
    ServerUrl() = std::move(address);
    // Read back through ServerUrl() because address has been moved from. The credential is stored
    // with an address, so it has to follow each change.
    CoreRequestCredentials::MoveToServer(PASSWORD_CREDENTIAL, ServerUrl());
}

void AnalyticsEventValidatorRequestHandler::SetPassword(std::string_view password) {
    if (password.empty()) {
        Debugger::Error("AnalyticsEventValidatorRequestHandler.SetPassword() - an empty password is refused");
        return;
    }
    CoreRequestCredentials::Set(std::string(PASSWORD_CREDENTIAL), std::string(password), ServerUrl());
}

std::string AnalyticsEventValidatorRequestHandler::GetServerUrl() {
    // A copy, so the added separator does not reach the stored address. back() needs a non-empty
    // string, and SetServerUrl refuses an empty one.
    std::string url = ServerUrl();
    // The endpoint is appended as it stands, so the base address must end with the separator.
    if (url.back() != '/') url.push_back('/');
    return url;
}

void AnalyticsEventValidatorRequestHandler::RequestParameterDefinitions(SuccessCallback onSuccess,
                                                                        ErrorCallback onError) const {
    ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    // Both refusals call onError before this method returns, so the caller must be ready for it by
    // then.
    if (!core) {
        onError("the request queue is not available");
        return;
    }
    if (!CoreRequestCredentials::Find(PASSWORD_CREDENTIAL)) {
        onError("no password is set for the parameter definitions request");
        return;
    }
    using namespace ZRCore::CoreRequests;
    std::vector<CoreRequestHeader> headers{CoreRequestHeader::Credential(
        RequestHeader::CUSTOM_HEADER, std::string(PASSWORD_CREDENTIAL), std::string(PASSWORD_HEADER))};
    core->AddNewCoreServerRequest(CoreRequest(RequestMethod::GET, std::string(ENDPOINT), GetServerUrl(), {},
                                              std::nullopt, std::move(headers), std::move(onSuccess),
                                              std::move(onError), true));
}

}  // namespace ZRAnalytics::Analytics
