/*
 * Builds the helicopter object, its look-at child and the ChopperIntro that uses both.
 */
#include "game/modes/helicopter/ChopperIntroTemplate.h"

#include "game/modes/helicopter/ChopperIntro.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

// Above and ahead of the patrol car, where the helicopter hovers.
const engine::Vector3 HOVER_POINT{0.0f, 12.0f, 15.0f};

}  // namespace

void ChopperIntroTemplate::Add(engine::GameObject& parent) {
    engine::GameObject* helicopter = engine::GameObject::Create("Helicopter");
    helicopter->transform()->SetParent(parent.transform(), false);
    engine::GameObject* lookAt = engine::GameObject::Create("CamLookAt");
    // The look-at point is a child so that it travels with the helicopter, which ChopperIntro puts
    // on the player's car each frame: a car at (2, 0, 50) gives (2, 12, 65) as long as nothing is
    // rotated or scaled.
    lookAt->transform()->SetParent(helicopter->transform(), false);
    lookAt->transform()->SetLocalPosition(HOVER_POINT);
    auto* intro = helicopter->AddComponent<ChopperIntro>();
    intro->SetAnimator(&ZRCore::UI::TemplateParts::AddAnimatorHelper(*helicopter, ANIMATOR));
    intro->SetCamLookAt(lookAt->transform());
}
