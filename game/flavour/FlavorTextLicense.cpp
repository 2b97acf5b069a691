/*
 * Turns a feedback event into a line of localised text that stays visible only while its animation
 * plays. Enabling subscribes to the event and disabling drops the subscription, so a disabled
 * component ignores it. Each event with a set writes the text, shows it and starts the animation,
 * whose end callback hides it.
 */
#include "game/flavour/FlavorTextLicense.h"

#include "game/events/GameplayEvents.h"
#include "game/extensions/ListExtensions.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/FlavorTextData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

void FlavorTextLicense::SetParts(AnimatorHelper* animatorHelper, engine::ui::Text* text) noexcept {
    m_animatorHelper = animatorHelper;
    m_text = text;
}

void FlavorTextLicense::Awake() { SetTextShown(false); }

void FlavorTextLicense::OnEnable() {
    m_showFlavorText = GameplayEvents::ShowFlavorText().Subscribe(
        [this](const FlavorTextData* data, FlavorTextType type) { Show(data, type); });
}

void FlavorTextLicense::OnDisable() { m_showFlavorText.Reset(); }

void FlavorTextLicense::Show(const FlavorTextData* data, FlavorTextType type) {
    // An event without a set has nothing to say.
    if (!data) return;
    if (engine::ui::Text* text = m_text.Get())
        text->SetText(Zarrow::GetLocalisedText(ListExtensions::GetRandom(data->flavourTextList)));
    SetTextShown(true);
    const std::string_view animation = type == FlavorTextType::GOOD ? ANIM_FLAVOURTEXT_GOOD : ANIM_FLAVOUR_TEXT_BAD;
    if (AnimatorHelper* animator = m_animatorHelper.Get()) {
        // The callback can run after this component has been destroyed, so it holds a Ref and
        // checks it instead of capturing a bare this.
        animator->Play(animation, [self = engine::Ref<FlavorTextLicense>(this)] {
            if (FlavorTextLicense* alive = self.Get()) alive->SetTextShown(false);
        });
        return;
    }
    // Without an animator no end callback would come to hide the text, so it is hidden at once.
    SetTextShown(false);
}

void FlavorTextLicense::SetTextShown(bool shown) {
    if (engine::ui::Text* text = m_text.Get()) text->gameObject()->SetActive(shown);
}
