/*
 * Reads the VIP settings afresh at start and at each press, and from them picks what the offer
 * shows and how the chase begins. Free wins over the reward ad when both switches are on. Without
 * game settings the defaults of VIPSettings apply.
 */
#include "game/screens/helicopter/VIPSellButton.h"

#include <string>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

ZRVorna::VIPSettings Settings() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->halvornGameSettings.vipSettings : ZRVorna::VIPSettings{};
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void VIPSellButton::SetParts(const Parts& parts) {
    m_noThanks = parts.noThanks;
    m_speechBlurb = parts.speechBlurb;
    m_vipSticker = parts.vipSticker;
    m_rv = parts.rv;
}

void VIPSellButton::OnEnable() { SetShown(m_speechBlurb, true); }

void VIPSellButton::OnDisable() { SetShown(m_speechBlurb, false); }

void VIPSellButton::Start() { StartCoroutine(ShowNoThanksAfterDelay()); }

// The first part sets the badges at once; only the no-thanks button waits. The delay is in
// milliseconds, so 1500 becomes 1.5 seconds.
engine::Routine VIPSellButton::ShowNoThanksAfterDelay() {
    const ZRVorna::VIPSettings settings = Settings();
    SetShown(m_noThanks, false);
    SetShown(m_vipSticker, !settings.swapForFree && !settings.swapForRV);
    // A free start asks for no video, so it shows no reward-ad badge.
    SetShown(m_rv, settings.swapForRV && !settings.swapForFree);
    if (settings.swapForFree) co_return;
    co_await engine::WaitForSeconds{static_cast<float>(settings.noThanksDelay) / 1000.0f};
    SetShown(m_noThanks, true);
}

void VIPSellButton::OnStartChopperPressed() {
    const ZRVorna::VIPSettings settings = Settings();
    // With both switches on, or both off, the chase starts directly; only swapForRV alone leads to
    // the ad.
    if (settings.swapForFree || !settings.swapForRV) {
        StartChopperGame();
        return;
    }
    Zarrow::ShowRewardAd(
        std::string(AdLocations::REWARD_CHOPPER),
        [self = engine::Ref<VIPSellButton>(this)] {
            // The ad can outlast this offer, so the reward looks it up through a Ref and starts
            // nothing if it has gone.
            if (VIPSellButton* offer = self.Get()) offer->StartChopperGame();
        },
        nullptr);
}

void VIPSellButton::StartChopperGame() {
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [] {
        // Runs from the fade and captures nothing of the offer, so it works even if the offer is
        // destroyed by then.
        if (GameManager::Exist()) GameManager::Instance()->LoadVIPMiniGame();
    });
}

void VIPSellButton::OnNoThanksPressed() {
    GameplayEvents::SendVIPNoThanksEvent();
    gameObject()->SetActive(false);
}
