#pragma once
// Plays the registered states of an engine Animator and reports, once, when the active state has
// finished: when its clip has no length, its normalised time has reached 1, or the animator has
// moved on to another state. A played state counts as active from the frame the animator first
// reports it, so the request the animator applies a frame later is never mistaken for a finish.
//
// The states carry no position flags (relative position, override of the first position, with the
// start position and the placement after each frame's animation) and there is no first-frame
// advance: the engine layer's animator plays states and times but animates no transform and draws
// nothing, so there is no animated position to offset or blend, nor a first frame to draw.
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Utils/BaseBehaviour.h"

namespace ZRCore::UI {

class UIAnimator : public Utils::BaseBehaviour {
public:
    struct UIAnimState {
        std::string animationName;
        int animationNameHash = -1;  // -1 until first computed from the name

        // The engine's state-name hash of the name, computed on first use.
        [[nodiscard]] int NameHash();
    };

    // Refused with a logged error when the animator is disabled, when checkIsPlayingFirst and the
    // layer already plays the state, or when the object is inactive; a name without a registered
    // state does nothing. Without an animator or its controller nothing can play: that is logged
    // and onFinished runs at once. crossFade: seconds, or 0 to play from startTime (normalised).
    void PlayAnimation(std::string_view animationName, std::function<void()> onFinished, float startTime,
                       bool checkIsPlayingFirst, float crossFade, int layer);
    [[nodiscard]] bool HasAnimationStateWithName(std::string_view stateName) const;
    // Null when there is none.
    [[nodiscard]] UIAnimState* GetAnimStateFromAnimationName(std::string_view name);
    [[nodiscard]] UIAnimState* GetAnimStateFromAnimationNameHash(int hash);
    // Unless a state of that name exists.
    void AddState(std::string name);
    // Renames the state at the index; an index out of range is logged and changes nothing.
    void ChangeAnimaState(int index, std::string animationName);
    [[nodiscard]] const std::vector<UIAnimState>& GetAnimationList() const noexcept { return m_animStates; }
    // The active state's name, "" when none.
    [[nodiscard]] std::string GetCurrentAnim() const;
    void SetAnimator(engine::Animator* animator) { m_animator = animator; }
    [[nodiscard]] engine::Animator* GetAnimator() const noexcept { return m_animator.Get(); }
    void SetAnimatorSpeed(float speed);
    // Disables the animator.
    void StopAnimator();
    // Runs and clears the finished callback.
    void AnimationFinished();

    void SetContinueAnimationOnEnable(bool continueAnimation) noexcept {
        m_continueAnimationOnEnable = continueAnimation;
    }
    void SetTurnOnAnimatorOnEnable(bool turnOn) noexcept { m_turnOnAnimatorOnEnable = turnOn; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Logs why when the request could never finish.
    [[nodiscard]] bool CanNeverPlay(std::string_view animationName) const;
    [[nodiscard]] bool Refuses(std::string_view animationName, bool checkIsPlayingFirst, int layer) const;
    [[nodiscard]] std::optional<std::size_t> IndexOf(std::string_view name) const;
    [[nodiscard]] bool Reports(const engine::AnimatorStateInfo& state, std::size_t stateIndex);
    void FinishActiveState(const engine::AnimatorStateInfo& state);
    void FollowAnimator(const engine::AnimatorStateInfo& state);

    std::vector<UIAnimState> m_animStates;
    engine::Ref<engine::Animator> m_animator;
    int m_layer = 0;
    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;

    std::function<void()> m_animFinishedCallback;
    // Indices into m_animStates: adding a state may move the others.
    std::optional<std::size_t> m_activeUIAnimState;
    std::optional<std::size_t> m_incomingUIAnimState;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0.0f;  // the current state's normalised time
};

}  // namespace ZRCore::UI
