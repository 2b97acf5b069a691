#pragma once
// The speech bubble over the patrol car that shows each pull-over request: polite, firm or
// threatening. Hidden until the first request; its animation decides what stays visible.

#include <string_view>

#include "game/common/PAInstructionSeverity.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class TextMesh;
}
class AnimatorHelper;

class PullOverSpeechBubbleController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_PULLOVERBUBBLE_INTRO = "PullOverBubble-Intro";
    static constexpr std::string_view ANIM_PULLOVERBUBBLE_INTROPOLITE = "PullOverBubble-IntroPolite";
    static constexpr std::string_view ANIM_PULLOVERBUBBLE_INTROANGRIEST = "PullOverBubble-IntroAngriest";

    // Scene value: the bubble's text.
    void SetTextOnScreen(engine::TextMesh* text) noexcept { m_textOnScreen = text; }

    // The intro animation of a request of that severity.
    [[nodiscard]] static std::string_view IntroFor(PAInstructionSeverity severity) noexcept;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OpenSpeechBubble(PAInstructionSeverity severity);

    engine::Ref<engine::TextMesh> m_textOnScreen;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    ZRCore::Subscription m_showPullOverRequest;
};
