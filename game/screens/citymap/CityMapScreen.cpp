/*
 * Reports the money counter's place on start and runs the exit in two steps, with the interstitial
 * between them. The exit flag is set before the ad is requested and is not cleared afterwards.
 */
#include "game/screens/citymap/CityMapScreen.h"

#include <string>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/screens/shared/MoneyUIPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

void CityMapScreen::Start() {
    StartCoroutine(MoneyUIPosition::Report(GetComponent<engine::ui::RectTransform>(), m_money.Get()));
}

void CityMapScreen::Exit() {
    // A second reset would skip the level after the next.
    if (m_exiting) return;
    m_exiting = true;
    // The ad may finish after the screen has gone; the reference then tests false and the
    // continuation is skipped.
    const engine::Ref<CityMapScreen> self(this);
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_EXIT), [self] {
        if (self) self->ExitAdComplete();
    });
}

void CityMapScreen::ExitAdComplete() {
    // Sent before the reset, so listeners are told of the departure before the next level is set
    // up.
    GameplayEvents::SendLeavingCityMapEvent();
    GameManager::Instance()->LevelCompleteReset();
}
