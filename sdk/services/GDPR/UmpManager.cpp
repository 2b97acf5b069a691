/*
 * Runs the consent form as a chain of platform callbacks, from RequestConsentForm through the
 * information update, the load and the show to OnFormDismissed, each step starting the next or
 * ending the chain in Complete. The load step serves two purposes: within a request it may show
 * the form at once, and after an answer it refills m_consentForm for a later show. The callback
 * and the server list kept by the request are used by the later steps.
 */
#include "sdk/services/GDPR/UmpManager.h"

#include <utility>

#include "platform/engine/Format.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"
#include "sdk/analytics/Events/PlayerPopupReport.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/SaveData/BucketGDPR.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRGDPR::GDPR {
namespace {

using vendors::consent::ConsentForm;
using vendors::consent::ConsentInformation;
using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketGDPR;

void LogFailure(std::string_view step, const vendors::consent::FormError& error) {
    Debugger::Error(ZRCore::Format("UmpManager - {0} failed: {1} {2}", step, error.errorCode, error.message));
}

// The form's purpose-consent string, one digit per purpose: a single digit never counts as consent.
[[nodiscard]] bool IsConsent(std::string_view purposeConsents) noexcept {
    // Example: "10" and "0100" are consent, since one granted purpose is enough; "00", "1" and an
    // empty string are not.
    return purposeConsents.size() > 1 && purposeConsents.find('1') != std::string_view::npos;
}

}  // namespace

template <typename... Args>
std::function<void(Args...)> UmpManager::WhileAlive(void (UmpManager::*handler)(Args...)) {
    // The weak pointer is locked when the callback runs, not when it is made, so an answer that
    // comes after destruction ends here without touching the manager.
    return [self = std::weak_ptr<UmpManager*>(m_self), handler](Args... args) {
        if (const auto alive = self.lock()) ((**alive).*handler)(std::move(args)...);
    };
}

void UmpManager::RequestConsentForm(Callback callback, ServerInterfaces serverInterface) {
    // Set before Update so that its answer arrives on the main thread; the callback and servers
    // are stored first too, since the steps that follow the answer use them.
    ConsentInformation::SetRaiseCallbacksOnMainThread(true);
    m_callback = std::move(callback);
    m_serverInterface = std::move(serverInterface);
    ConsentInformation::Update(vendors::consent::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
                               WhileAlive(&UmpManager::OnConsentInfoUpdated));
}

void UmpManager::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) {
        LogFailure("the consent information update", *error);
        Complete();
    } else if (IsConsentFormAvailable()) {
        // The request stays open here; the load or the dismissal completes it.
        LoadConsentForm();
    } else {
        Complete();
    }
}

void UmpManager::LoadConsentForm() { ConsentForm::Load(WhileAlive(&UmpManager::OnConsentFormLoaded)); }

void UmpManager::OnConsentFormLoaded(std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
    if (error) {
        LogFailure("loading the consent form", *error);
        Complete();
        return;
    }
    // Kept also when consent is not required, so that the ad-preferences button has a form to
    // show.
    m_consentForm = std::move(form);
    if (ConsentInformation::GetConsentStatus() != vendors::consent::ConsentStatus::Required) {
        Complete();
        return;
    }
    // The question counts as answered from the moment it is asked.
    BucketGDPR::SetAgreed(VERSION, false);
    ShowConsentForm();
}

void UmpManager::ShowConsentForm() {
    if (!m_consentForm) {
        Debugger::Error("UmpManager - ShowConsentForm: no consent form is loaded");
        return;
    }
    // The member is emptied as the form is taken, because a form shows once. The lifetime check
    // inside dismissed runs only when the dispatcher calls it, so it happens on the main thread.
    std::exchange(m_consentForm, nullptr)
        ->Show([dismissed = WhileAlive(&UmpManager::OnFormDismissed)](std::optional<FormError> error) {
            ZRCore::Utils::ActionsDispatcher::RunOnMainThread([dismissed, error] { dismissed(error); });
        });
    SendPopupEvent(STATUS_OPEN);
}

void UmpManager::OnFormDismissed(std::optional<FormError> error) {
    Debugger::Log("OnFormDismissed()", SharedSystems::GDPR);
    if (error) {
        LogFailure("the consent form", *error);
        Complete();
        return;
    }
    const bool consent = IsConsent(GetConsentResult());
    StoreAnswer(consent);
    SendPopupEvent(STATUS_CLOSE);
    SendPopupEvent(consent ? STATUS_AGREE : STATUS_NO_THANKS);
    // Completing first empties m_callback, so the Complete that ends the new load finds nothing to
    // call.
    Complete();
    LoadConsentForm();
}

void UmpManager::StoreAnswer(bool consent) {
    // One reading of the clock, so the stored record and the servers carry the same time.
    const std::int64_t now = ZRCore::Utils::TimeUtils::GetEpochTimeMills();
    BucketGDPR::SetAgreed(VERSION, consent);
    BucketGDPR::SetTimeAgreed(VERSION, now);
    if (auto* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
    for (const auto& server : m_serverInterface)
        if (server) server->UpdateGDPRConsentRecord(std::string(VERSION), consent, now);
}

bool UmpManager::IsConsentFormAvailable() const { return ConsentInformation::IsConsentFormAvailable(); }

std::string UmpManager::GetConsentResult() const {
    return vendors::consent::DefaultSharedPreferences::GetString(IABTCF_KEY).value_or("");
}

void UmpManager::Complete() {
    // The member is emptied before the call, so a repeated Complete does nothing and a callback
    // that starts a new request can set its own.
    if (auto callback = std::exchange(m_callback, nullptr)) callback();
}

void UmpManager::SendPopupEvent(std::string_view status) {
    ZRAnalytics::Analytics::PlayerPopupReport::Send(std::string(POPUP_TYPE), std::string(status));
}

}  // namespace ZRGDPR::GDPR
