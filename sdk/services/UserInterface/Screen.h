#pragma once
// Base of every screen on the screen stack. A screen plays its intro when it comes to the top and
// its outro when it leaves the stack, each chosen by its ScreenTransitions against the neighbouring
// screen and played on its AnimatorHelper; without either it appears and goes at once.
//
// Main thread only. Waits run on the persistent routine host, so they outlast a disabled screen;
// a screen destroyed meanwhile is left alone.

#include <functional>
#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/services/UserInterface/ScreenTransitionData.h"

class AnimatorHelper;

namespace ZRUserInterface {

class Screen : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(Screen*)>;

    // Just before the screen is activated by the stack.
    virtual void PreLoad() {}
    // Plays the intro against the screen it replaces or covers (may be null); onLoad, when set,
    // receives this screen when the intro has finished, or at once without one. An intro still
    // waiting for its start is skipped, with no callback, once the screen begins to unload.
    virtual void Load(Screen* prevScreen, Callback onLoad);
    // Plays the outro against the screen that takes over (may be null); onUnload, when set,
    // receives this screen when it may be removed. A screen that is not active in the hierarchy
    // shows nothing, so it skips its outro.
    void Unload(Screen* nextScreen, Callback onUnload);
    // Both pop the screen stack; meant for the back control and a tap on the dark backdrop.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();

    [[nodiscard]] AnimatorHelper* Animator() const noexcept { return m_animator.Get(); }
    // Set by the screen's template.
    void SetAnimator(AnimatorHelper* animator) noexcept;

private:
    // Null without a ScreenTransitions beside the screen.
    [[nodiscard]] std::shared_ptr<const ScreenTransitionData> GetTransition(const Screen* other) const;
    void PlayIntro();
    void FinishOutro();
    // Runs the action on the persistent routine host after that many seconds, while the screen lives.
    void AfterSeconds(float seconds, void (Screen::*action)());
    void CallOnIntroDone();
    void CallOnOutroDone();

    engine::Ref<AnimatorHelper> m_animator;
    Callback m_onIntroDone;
    Callback m_onOutroDone;
    std::shared_ptr<const ScreenTransitionData> m_currentTransitionAnims;
    bool m_isUnloading = false;
};

}  // namespace ZRUserInterface
