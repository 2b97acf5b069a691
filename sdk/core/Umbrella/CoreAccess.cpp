#include "sdk/core/Umbrella/CoreAccess.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"

namespace ZRCore {

namespace {

// Region codes are ASCII two-letter codes; the conversion ignores the locale.
[[nodiscard]] std::string ToUpperAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

}  // namespace

Umbrella::CoreAccess::CoreAccess(CoreRequests::CoreRequestsHandler* coreRequestsHandler,
                                 SaveData::SaveDataManager* saveDataManager, ZRCore::EventsQueue* eventsQueue,
                                 Stats::UseStatsManager* useStatsManager,
                                 Utils::DeviceSettingsManager* deviceSettingsManager, UI::CoreUI* coreUI,
                                 Network::NetworkSettingsManager* networkSettingsManager,
                                 Input::ZRInputController* inputController, IDFA::ZRIDFAManager* idfaManager,
                                 ZRTermsOfUsePopupManager* termsOfUsePopupManager, ServerInterface* server)
    : m_coreRequestsHandler(coreRequestsHandler),
      m_saveDataManager(saveDataManager),
      m_eventsQueue(eventsQueue),
      m_useStatsManager(useStatsManager),
      m_deviceSettingsManager(deviceSettingsManager),
      m_coreUI(coreUI),
      m_inputController(inputController),
      m_networkSettingsManager(networkSettingsManager),
      m_idfaManager(idfaManager),
      m_termsOfUsePopupManager(termsOfUsePopupManager),
      m_server(server) {}

SaveData::BucketBase* Umbrella::CoreAccess::GetBucketForKey(const std::string& key) const {
    return m_saveDataManager->GetBucketForKey(key);
}

void Umbrella::CoreAccess::DoNotSave() { m_saveDataManager->DoNotSave(); }

void Umbrella::CoreAccess::SaveBucketData() {
    if (m_saveDataManager) m_saveDataManager->Save();
}

std::optional<std::string> Umbrella::CoreAccess::DeviceGetLanguageCode() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings()->GetLanguageCode();
}

std::optional<std::string> Umbrella::CoreAccess::DeviceGetRegion() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    std::optional<std::string> region = m_deviceSettingsManager->Settings()->GetMobileNetworkRegion();
    if (!region) return std::nullopt;
    return ToUpperAscii(std::move(*region));
}

std::optional<std::string> Umbrella::CoreAccess::GetAppStoreLocation() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings()->GetCountryCodeFromAppStore();
}

std::optional<std::string> Umbrella::CoreAccess::GetPlayerID() const {
    return m_server ? m_server->GetPlayerID() : std::string();
}

std::string Umbrella::CoreAccess::GetBackendName() const {
    return m_server ? m_server->GetBackendName() : std::string();
}

std::optional<std::string> Umbrella::CoreAccess::GetGameSegmentId() const {
    return m_server ? m_server->GetGameSegmentId() : std::string();
}

std::string Umbrella::CoreAccess::GetGameSegmentedSessionId() const {
    return m_server ? m_server->GetGameSegmentedSessionId() : std::string();
}

bool Umbrella::CoreAccess::HasPlayer() const { return m_server && m_server->HasPlayer(); }

std::optional<std::string> Umbrella::CoreAccess::GetInstallID() const {
    if (!m_useStatsManager) return std::nullopt;
    return m_useStatsManager->GetInstallId();
}

bool Umbrella::CoreAccess::ShowPopUpInfo(std::function<void()> closedCallback,
                                         std::optional<std::string> overrideBodyText) {
    return m_coreUI && m_coreUI->ShowInfoPopUp(std::move(closedCallback), std::move(overrideBodyText));
}

void Umbrella::CoreAccess::ShowForceUpgradePopup() {
    if (m_coreUI) m_coreUI->ShowForceUpgradePopup();
}

engine::ui::Canvas* Umbrella::CoreAccess::GetCoreCanvas() const {
    return m_coreUI ? m_coreUI->GetCoreCanvas() : nullptr;
}

engine::ui::Canvas* Umbrella::CoreAccess::GetGameplayCanvas() const {
    return m_coreUI ? m_coreUI->GetGameplayCanvas() : nullptr;
}

void Umbrella::CoreAccess::SetGameplayCanvas(engine::ui::Canvas* canvas) { m_coreUI->SetGameplayCanvas(canvas); }

bool Umbrella::CoreAccess::IsIDFAHardPopUpAvailable() const {
    return m_deviceSettingsManager->Settings()->IsHardIDFAAvailable();
}

bool Umbrella::CoreAccess::IsIDFASoftPopUpAvailable() const {
    return m_deviceSettingsManager->Settings()->IsSoftIDFAAvailable();
}

bool Umbrella::CoreAccess::IsIDFAAnswered() const { return m_idfaManager->IsIDFAAnswered(); }

bool Umbrella::CoreAccess::IsIDFARejected() const { return m_idfaManager->IsIDFARejected(); }

void Umbrella::CoreAccess::TryShowIDFASoftPopUp(std::function<void()> callback) {
    m_idfaManager->TryShowSoftIDFAPopUp(std::move(callback));
}

void Umbrella::CoreAccess::TryShowIDFAHardPopUp(std::function<void()> callback) {
    m_idfaManager->TryShowHardIDFAPopUp(std::move(callback));
}

bool Umbrella::CoreAccess::AreTermsOfUseAccepted() const { return m_termsOfUsePopupManager->AreTermsOfUseAccepted(); }

bool Umbrella::CoreAccess::CheckForConnectionToPlay(std::function<void()> closedCallback) {
    // Without the manager there are no connectivity rules to enforce, as when their settings are missing.
    return !m_networkSettingsManager || m_networkSettingsManager->CheckCanPlay(std::move(closedCallback));
}

bool Umbrella::CoreAccess::IsAirplaneMode() const {
    if (m_networkSettingsManager) return m_networkSettingsManager->IsInAirplaneMode();
    return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
}

bool Umbrella::CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonDown(fingerIndex);
}

bool Umbrella::CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonUp(fingerIndex);
}

bool Umbrella::CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButton(fingerIndex);
}

engine::Vector3 Umbrella::CoreAccess::GetMousePosition(int fingerIndex) const {
    return m_inputController ? m_inputController->GetMousePosition(fingerIndex) : engine::Vector3();
}

void Umbrella::CoreAccess::AddNewCoreServerRequest(CoreRequests::CoreRequest request) {
    m_coreRequestsHandler->AddNewCoreRequest(std::move(request));
}

void Umbrella::CoreAccess::FlushServerQueueAndCache() { m_coreRequestsHandler->FlushQueueAndCache(); }

std::string Umbrella::CoreAccess::BeautifyJSONSubstring(const std::string& jsonData) const {
    return m_coreRequestsHandler->BeautifyJsonSubstring(jsonData);
}

}  // namespace ZRCore
