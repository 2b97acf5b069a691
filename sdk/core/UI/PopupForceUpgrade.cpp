/*
 * Turns a click on the bound button into opening the store address, read from the published core
 * settings at the moment of the click.
 */
#include "sdk/core/UI/PopupForceUpgrade.h"

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRCore::UI {

void PopupForceUpgrade::Awake() {
    if (auto* ads = Umbrella::Ads()) ads->SetBannerAdsEnabled(enabled());
}

void PopupForceUpgrade::OnUpgradePressed() {
    const auto coreSettings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    if (!coreSettings) return;
    const std::string url = coreSettings->Links().AppstoreAndroidURL();
    // The pop-up is not closed here, so it is still there, with its button usable, when the player
    // comes back.
    if (!url.empty()) engine::Application::OpenURL(url);
}

void PopupForceUpgrade::BindUpgradeButton(engine::ui::Button& button) {
    Bind(button, [this] { OnUpgradePressed(); });
}

}  // namespace ZRCore::UI
