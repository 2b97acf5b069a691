/*
 * Show creates the overlay from a cached template and hands it the callback through Play, while
 * Awake listens for crosshair updates. The first update starts the hide animation, whose end runs
 * the callback and destroys the object.
 */
#include "game/screens/helicopter/VIPFTUEDisplay.h"

#include "game/events/GameplayEvents.h"
#include "game/extensions/ListExtensions.h"
#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/services/UserInterface/ScreenManager.h"

void VIPFTUEDisplay::Show(Callback finished) {
    if (!s_model) s_model = engine::Resources::Load<engine::Template>(PATH);
    const auto* screens =
        ZRUserInterface::ScreenManager::Exist() ? ZRUserInterface::ScreenManager::Instance() : nullptr;
    const engine::ui::Canvas* canvas = screens ? screens->GetCanvas() : nullptr;
    // Without a screen manager or canvas the overlay is still created, just with no parent.
    auto* display = engine::Object::Instantiate<VIPFTUEDisplay>(s_model, canvas ? canvas->transform() : nullptr);
    if (display) display->Play(std::move(finished));
}

void VIPFTUEDisplay::SetParts(ZRLocalisation::Localisation::UITextWrapper* text,
                              ZRCore::UI::UIAnimator* anim) noexcept {
    m_text = text;
    m_anim = anim;
}

void VIPFTUEDisplay::Awake() {
    m_updateCrossHair = GameplayEvents::UpdateCrossHair().Subscribe([this](float) { OnUpdateCrossHair(); });
}

void VIPFTUEDisplay::Start() {
    if (auto* text = m_text.Get()) text->SetText(Zarrow::GetLocalisedText(ListExtensions::GetRandom(m_texts)));
}

// The handler captures a bare this, so the subscription must not outlive the component.
void VIPFTUEDisplay::OnDestroy() { m_updateCrossHair.Reset(); }

void VIPFTUEDisplay::Play(Callback finished) {
    m_finished = std::move(finished);
    if (auto* anim = m_anim.Get()) anim->PlayAnimation(ANIM_SHOWIDLE, {}, 0.0f, false, 0.0f, 0);
}

void VIPFTUEDisplay::OnUpdateCrossHair() {
    if (m_hiding) return;
    // Set before the animation starts, so further updates during the hide cannot run the callback
    // twice.
    m_hiding = true;
    // Holds a Ref because the overlay may be destroyed before the animation ends; the callback is
    // then dropped.
    const auto hidden = [self = engine::Ref<VIPFTUEDisplay>(this)] {
        VIPFTUEDisplay* display = self.Get();
        if (!display) return;
        if (display->m_finished) display->m_finished();
        Destroy(display->gameObject());
    };
    if (auto* anim = m_anim.Get()) {
        anim->PlayAnimation(ANIM_HIDE, hidden, 0.0f, false, 0.0f, 0);
    } else {
        hidden();
    }
}
