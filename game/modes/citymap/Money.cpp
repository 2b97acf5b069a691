/*
 * Takes a coin from Config to its collect callback. Taps and the tutorial both go through Collect,
 * which plays the sound and the pickup animation and reports to m_onCollect through PlayThen.
 * Meanwhile Update keeps the force field at the money display's place in the world.
 */
#include "game/modes/citymap/Money.h"

#include <utility>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/modes/citymap/CitySound.h"
#include "game/widgets/UICheck.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "sdk/core/UI/AnimatorHelper.h"

void Money::SetParts(engine::GameObject* forceField, AnimatorHelper* animator) {
    m_forceField = forceField;
    m_animator = animator;
}

void Money::Config(Callback onCollect, int index) {
    (void)index;  // the engine draws nothing, so the coins need no sorting bands of their own
    SetSize(1.0f);
    m_onCollect = std::move(onCollect);
    // Clearing both flags lets a coin object that was collected before be used again.
    m_pressed = false;
    m_collected = false;
}

void Money::OnEnable() {
    m_moneyUIPositionChanged =
        GameplayEvents::MoneyUIPosition().Subscribe([this](engine::Vector3 position) { m_moneyUIPosition = position; });
}

void Money::OnDisable() { m_moneyUIPositionChanged.Reset(); }

void Money::Update() {
    const engine::Camera* camera = engine::Camera::main();
    // Recomputed each frame, because the same viewport point lies elsewhere in the world once the
    // camera moves or zooms.
    if (m_forceField && camera) m_forceField->transform()->SetPosition(camera->ViewportToWorldPoint(m_moneyUIPosition));
}

void Money::OnPointerDown(const engine::ui::PointerEventData& /*eventData*/) {
    // m_pressed turns away taps alone, so a coin with its press deactivated can still be collected
    // by a direct call.
    if (m_pressed || UICheck::IsPointerOverUIElement(engine::LayerMask::NameToLayer(Layers::UI))) return;
    Collect();
}

void Money::Collect() {
    // A coin pays once, however often the tutorial and a tap both collect it.
    if (m_collected) return;
    m_collected = true;
    CitySound::PlayOnce(&ZRAudio::AudioSoundList::coins);
    m_pressed = true;
    PlayThen(m_animator.Get(), ANIM_MONEY_PICKUP, [this] {
        if (m_onCollect) m_onCollect(this);
    });
}
