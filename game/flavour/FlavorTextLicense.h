#pragma once
// The licence check's feedback line: while enabled, each ShowFlavorText event shows a random text
// of the event's set with a good or a bad animation, and hides it again when that has played.

#include <string_view>

#include "game/common/FlavorTextType.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}
class AnimatorHelper;
struct FlavorTextData;

class FlavorTextLicense : public engine::MonoBehaviour {
public:
    using FlavorTextType = ::FlavorTextType;

    static constexpr std::string_view ANIM_FLAVOURTEXT_GOOD = "FlavourTextGood001";
    static constexpr std::string_view ANIM_FLAVOUR_TEXT_BAD = "FlavourTextBad001";

    // Template values.
    void SetParts(AnimatorHelper* animatorHelper, engine::ui::Text* text) noexcept;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const FlavorTextData* data, FlavorTextType type);
    void SetTextShown(bool shown);

    engine::Ref<AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::ui::Text> m_text;
    ZRCore::Subscription m_showFlavorText;
};
