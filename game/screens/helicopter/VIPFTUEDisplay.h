#pragma once
// The helicopter chase's tutorial overlay: one of its hints, at random, shown over the screens
// from the chase screen's start until the first crosshair update, which hides it (also at a fill
// of 0); once hidden it runs the callback it was shown with and destroys itself. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace ZRCore::UI {
class UIAnimator;
}

class VIPFTUEDisplay : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view PATH = "Prefabs/Popups/VIPFTUEDisplay";
    static constexpr std::string_view ANIM_SHOWIDLE = "ShowIdle";
    static constexpr std::string_view ANIM_HIDE = "Hide";

    // Builds the overlay under the screen manager's canvas and plays it; the template is loaded
    // once and kept for the run.
    static void Show(Callback finished);

    // Template settings.
    void SetParts(ZRLocalisation::Localisation::UITextWrapper* text, ZRCore::UI::UIAnimator* anim) noexcept;

    void Play(Callback finished);

    [[nodiscard]] bool IsHiding() const noexcept { return m_hiding; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpdateCrossHair();

    std::vector<std::string> m_texts{"VIP.FTUE1", "VIP.FTUE2", "VIP.FTUE3"};
    engine::Ref<ZRLocalisation::Localisation::UITextWrapper> m_text;
    engine::Ref<ZRCore::UI::UIAnimator> m_anim;
    Callback m_finished;
    bool m_hiding = false;
    ZRCore::Subscription m_updateCrossHair;
    static inline engine::TemplateRef s_model;
};
