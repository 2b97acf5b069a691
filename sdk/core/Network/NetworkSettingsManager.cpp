#include "sdk/core/Network/NetworkSettingsManager.h"

#include <utility>

#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/PopUpForceConnection.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRCore::Network {

void NetworkSettingsManager::Initialise(const UI::CoreUI::IDelegate* delegate) {
    m_delegate = delegate;
    m_settings = std::make_unique<NetworkSettings>();
}

bool NetworkSettingsManager::IsInAirplaneMode() const { return m_settings && m_settings->IsAirplaneMode(); }

bool NetworkSettingsManager::CheckCanPlay(std::function<void()> closedCallback) {
    if (!IsInAirplaneMode()) return true;
    const UI::CoreUI::IDelegate* delegate = m_delegate.Get();
    if (!delegate) return true;
    const engine::TemplateRef popUpTemplate = delegate->GetForceConnectionPopUp();
    if (!popUpTemplate || !IsForceConnectionDue()) return true;
    // A pop-up that cannot be shown could never close and give play back.
    return !UI::PopUpBase::ShowPopup<UI::PopUpForceConnection>(popUpTemplate, std::move(closedCallback), false);
}

bool NetworkSettingsManager::IsForceConnectionDue() {
    const auto coreSettings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    const Umbrella::CoreAccess* core = Umbrella::Core();
    const Stats::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    if (!coreSettings || !stats) return false;
    const auto& rule = coreSettings->Connectivity().ForceConnectionPopup();
    return rule.Enabled() && stats->GetTotalNumberOfPlays() >= rule.ShowAfterXGames() &&
           stats->GetNumberOfBoots() >= rule.ShowAfterXBoots() &&
           stats->GetNumberOfSessions() >= rule.ShowAfterXSessions();
}

}  // namespace ZRCore::Network
