/*
 * Turns the first accepted tap into the way out of the map. TapToStart starts the Zoom routine,
 * which moves the camera for one second and, halfway through, calls TriggerExitFade. That chains
 * the cloud fade, an interstitial and the patrol load, each started from the callback of the one
 * before.
 */
#include "game/screens/start/StartScreenVariant.h"

#include <algorithm>
#include <string>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/screens/shared/MoneyUIPosition.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"

void StartScreenVariant::Awake() {
    Zarrow::EnableBannerAds(true);
    Zarrow::ShowRateUs();
}

void StartScreenVariant::Start() {
    StartCoroutine(MoneyUIPosition::Report(GetComponent<engine::ui::RectTransform>(), m_money.Get()));
}

void StartScreenVariant::TapToStart() {
    // A refusal by the gate leaves the mark clear, so a later tap can try again.
    if (m_buttonPressed || !Zarrow::CheckCanPlay({})) return;
    m_buttonPressed = true;
    StartCoroutine(Zoom());
}

engine::Routine StartScreenVariant::Zoom() {
    const engine::Ref<engine::Camera> camera(engine::Camera::main());
    // Without a camera the loop still runs for its timing, so the exit fade comes all the same.
    const float start = camera ? camera->orthographicSize() : ZOOM_END_SIZE;
    float timer = 0.0f;
    while (timer < 1.0f) {
        timer += engine::Time::deltaTime();
        if (timer > EXIT_FADE_AFTER) TriggerExitFade();
        // From a size of 9, a timer of 0.25 gives 9 + 0.25 * (5 - 9) = 8. The clamp makes a last
        // frame at 1.02 land on exactly 5.
        if (camera) camera->SetOrthographicSize(start + std::clamp(timer, 0.0f, 1.0f) * (ZOOM_END_SIZE - start));
        co_await engine::NextFrame{};
    }
}

void StartScreenVariant::TriggerExitFade() {
    // Zoom calls this on every frame past the half second, and only the first call gets through.
    if (m_fadeTriggered) return;
    m_fadeTriggered = true;
    GameplayEvents::SendLeavingCityMapEvent();
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::CLOUD_PATH, [] {
        Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_EXIT),
                                   [] { GameManager::Instance()->LoadPatrolMinigame(); });
    });
}
