#pragma once
// What the mobile attribution SDK calls back: the conversion-data listener handed to its
// initialisation, the user-invite listener handed to a cross-promotion click, and the arguments of
// its request-response and deep-link notifications.

#include <optional>
#include <string>

namespace vendors::attribution {

class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class IUserInviteListener {
public:
    virtual ~IUserInviteListener() = default;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    // No link: the store page could not be opened.
    virtual void onOpenStoreLinkGenerated(const std::optional<std::string>& link) = 0;
};

struct RequestEventArgs {
    int statusCode = 0;
    std::string description;
};

enum class DeepLinkStatus { FOUND, NOT_FOUND, ERROR };

[[nodiscard]] constexpr const char* DeepLinkStatusName(DeepLinkStatus status) noexcept {
    switch (status) {
        case DeepLinkStatus::FOUND: return "FOUND";
        case DeepLinkStatus::NOT_FOUND: return "NOT_FOUND";
        case DeepLinkStatus::ERROR: return "ERROR";
    }
    return "ERROR";
}

struct DeepLinkEventArgs {
    DeepLinkStatus status = DeepLinkStatus::NOT_FOUND;
};

}  // namespace vendors::attribution
