#include "game/screens/citymap/CityMapScreen.h"

#include <string>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

// The first camera, in the engine's order, whose object lies on the UI layer; null when none does.
engine::Camera* UICamera() {
    const int uiLayer = engine::LayerMask::NameToLayer(Layers::UI);
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->gameObject()->layer() == uiLayer) return camera;
    return nullptr;
}

}  // namespace

void CityMapScreen::Start() { StartCoroutine(ReportMoneyPosition()); }

engine::Routine CityMapScreen::ReportMoneyPosition() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (!m_money) co_return;
    const auto* rect = GetComponent<engine::ui::RectTransform>();
    const engine::Rect own = rect ? rect->rect() : engine::Rect{};
    engine::Vector3 point = m_money->localPosition();
    point.x += own.width / 2.0f;
    point.y += own.height / 2.0f;
    if (const engine::Camera* camera = UICamera()) point = camera->ScreenToViewportPoint(point);
    GameplayEvents::SendMoneyUIPositionEvent(point);
}

void CityMapScreen::Exit() {
    // A second reset would skip the level after the next.
    if (m_exiting) return;
    m_exiting = true;
    const engine::Ref<CityMapScreen> self(this);
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INT_META_EXIT), [self] {
        if (self) self->ExitAdComplete();
    });
}

void CityMapScreen::ExitAdComplete() {
    GameplayEvents::SendLeavingCityMapEvent();
    GameManager::Instance()->LevelCompleteReset();
}
