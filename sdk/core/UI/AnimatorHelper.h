#pragma once
// Plays named states of an animator and calls back once when a requested state has finished:
// on the first frame on which the state has been entered and then ended, reached the end of its
// first loop, been left, or turned out to have no length. It tracks per layer the state it asked
// for and the normalised time, replays those states when the object is enabled again, and forwards
// the animator's parameters.
//
// Only tracked states (SetStates) may be played by name; a helper whose list is empty when it is
// created tracks its animator controller's states. A new Play on a layer replaces that layer's
// record: the callback of the earlier request is dropped. A refused Play is logged (except for an
// untracked name) and calls back at once, so that no flow waits for a state that will not play.
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper : public engine::MonoBehaviour {
public:
    struct AnimationHelperState {
        std::string animationName;
        int animationNameHash = -1;  // -1 until first needed

        // The animator's hash of the name, computed once.
        [[nodiscard]] int Hash();
        [[nodiscard]] const std::string& ToString() const noexcept { return animationName; }
    };

    struct LayerData {
        std::optional<AnimationHelperState> activeAnimationState;  // seen playing since the request
        std::function<void()> animationCompleteCallback;
        float currentlClipTime = 0.0f;
        float startTime = 0.0f;
        std::optional<AnimationHelperState> nextAnimationState;  // requested, not yet entered
        bool animationFinished = false;
        bool animationStarted = false;
    };

    // startTime is normalised; a crossFade above 0 fades over that fraction of the current state.
    void Play(std::string_view animationName, std::function<void()> onFinished = {}, float startTime = 0.0f,
              bool checkIsPlayingFirst = false, float crossFade = 0.0f, int layer = 0);

    // Empty when the layer has no record or has not entered its state yet.
    [[nodiscard]] std::string GetCurrentStateName(int layer) const;
    // The animator's time in its current state on the layer: 0 to 1 in the first loop, past 1 later.
    [[nodiscard]] float GetCurrentStateNormalisedTime(int layer) const;
    [[nodiscard]] bool HasAnimationStateWithName(std::string_view stateName) const;

    void SetStates(const std::vector<std::string>& allStates);
    // An index outside the list is logged and changes nothing.
    void ChangeAnimaState(int index, std::string animationName);
    [[nodiscard]] const std::vector<AnimationHelperState>& AnimStates() const noexcept { return m_animStates; }
    [[nodiscard]] const std::vector<AnimationHelperState>& GetAnimationList() const noexcept { return m_animStates; }

    void SetAnimator(engine::Animator* animator);
    [[nodiscard]] engine::Animator* GetAnimator() const noexcept { return m_animator.Get(); }
    void SetAnimatorSpeed(float speed);
    void StopAnimator();

    // Nothing happens without an animator.
    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetTrigger(std::string_view key);

    void SetContinueAnimationOnEnable(bool value) noexcept { m_continueAnimationOnEnable = value; }
    void SetTurnOnAnimatorOnEnable(bool value) noexcept { m_turnOnAnimatorOnEnable = value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the animators have advanced, so a finish is seen in the frame it happens.
    void LateUpdate() override;

private:
    // Why a Play is refused, or none.
    [[nodiscard]] std::optional<std::string> Refusal(std::string_view animationName, bool checkIsPlayingFirst,
                                                     int layer) const;
    [[nodiscard]] AnimationHelperState* TrackedState(std::string_view animationName);
    void TrackControllerStatesWhenUnset();
    // The callback to run when the layer's request has finished this frame.
    [[nodiscard]] std::function<void()> Watch(int layer);

    bool m_continueAnimationOnEnable = true;
    bool m_turnOnAnimatorOnEnable = true;
    engine::Ref<engine::Animator> m_animator;
    std::vector<AnimationHelperState> m_animStates;
    std::map<int, LayerData> m_animatorLayerDatas;
    std::vector<int> m_activeKeys;  // layers watched for completion, in the order first played
};
