#pragma once
// The platform consent form, as the consent manager uses it: one request brings the consent
// information up to date, loads a form when one is available and shows it when the platform says
// consent is required; the player's answer is read from the purpose-consent string the form
// leaves behind, stored with the time, handed to every server component and reported as pop-up
// events. Each request ends by calling its completion callback once, also on every error, so that
// the start-up pop-up queue moves on. After each answer a new form is loaded for a later show.
//
// Main thread only. The form's dismissal arrives on another thread and is moved to the main
// thread through the dispatcher before anything is read or stored.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "sdk/core/ServerInterface.h"

namespace ZRGDPR::GDPR {

class UmpManager {
public:
    // The consent id of the form's answer.
    static constexpr std::string_view VERSION = "1.0";
    static constexpr std::string_view POPUP_TYPE = "PopUpGoogleGDPR";
    static constexpr std::string_view IABTCF_KEY = "IABTCF_PurposeConsents";
    // The pop-up event statuses.
    static constexpr std::string_view STATUS_OPEN = "open";
    static constexpr std::string_view STATUS_CLOSE = "close";
    static constexpr std::string_view STATUS_AGREE = "Agree";
    static constexpr std::string_view STATUS_NO_THANKS = "No Thanks";

    using Callback = std::function<void()>;
    using ServerInterfaces = std::vector<engine::Ref<ZRCore::ServerInterface>>;

    UmpManager() = default;
    UmpManager(const UmpManager&) = delete;
    UmpManager& operator=(const UmpManager&) = delete;

    // callback: called once, when this request has ended.
    void RequestConsentForm(Callback callback, ServerInterfaces serverInterface);
    void LoadConsentForm();
    // Shows the loaded form; a form shows once, so the next show waits for the next load.
    void ShowConsentForm();
    [[nodiscard]] bool IsConsentFormAvailable() const;
    // The purpose-consent string, one "0" or "1" per purpose; empty when the form left none.
    [[nodiscard]] std::string GetConsentResult() const;

private:
    using FormError = vendors::consent::FormError;

    // Callbacks of the platform reach this manager only while it lives.
    template <typename... Args>
    [[nodiscard]] std::function<void(Args...)> WhileAlive(void (UmpManager::*handler)(Args...));

    void OnConsentInfoUpdated(std::optional<FormError> error);
    void OnConsentFormLoaded(std::shared_ptr<vendors::consent::ConsentForm> form, std::optional<FormError> error);
    void OnFormDismissed(std::optional<FormError> error);
    void StoreAnswer(bool consent);
    void Complete();
    static void SendPopupEvent(std::string_view status);

    std::shared_ptr<vendors::consent::ConsentForm> m_consentForm;
    Callback m_callback;
    ServerInterfaces m_serverInterface;
    std::shared_ptr<UmpManager*> m_self = std::make_shared<UmpManager*>(this);
};

}  // namespace ZRGDPR::GDPR
