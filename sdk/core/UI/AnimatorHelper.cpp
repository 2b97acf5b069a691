/*
 * Play checks a request, stores it in the layer's record as the next state, then starts the
 * animator. From there LateUpdate drives everything: Watch polls each active layer, moves the next
 * state to the active one once the animator reports it, and later hands back the callback when
 * that state is over. Records outlive their finish, so OnEnable can replay them, while the list of
 * active keys holds just the layers still awaiting a finish. State hashes link the two sides,
 * since the animator's current state is recognised by comparing them.
 */
#include "sdk/core/UI/AnimatorHelper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"

using ZRCore::Debugging::Debugger;

int AnimatorHelper::AnimationHelperState::Hash() {
    // The hash is cached beside the name, so a new name needs a fresh state object, as
    // ChangeAnimaState makes; otherwise the old hash would still be matched.
    if (animationNameHash == -1) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

void AnimatorHelper::Awake() {
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    TrackControllerStatesWhenUnset();
}

// Called from both Awake and SetAnimator, so an animator that arrives after Awake still fills an
// empty list. A list that already has entries is kept, even when the animator changes.
void AnimatorHelper::TrackControllerStatesWhenUnset() {
    // Templates built in code seldom list their states; the controller's states stand for the list
    // an editor would have filled in.
    if (!m_animStates.empty() || !m_animator || !m_animator->runtimeAnimatorController()) return;
    std::vector<std::string> names;
    for (const engine::AnimatorState& state : m_animator->runtimeAnimatorController()->states)
        names.push_back(state.name);
    SetStates(names);
}

void AnimatorHelper::Play(std::string_view animationName, std::function<void()> onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    AnimationHelperState* state = nullptr;
    if (std::optional<std::string> refusal = Refusal(animationName, checkIsPlayingFirst, layer)) {
        Debugger::Error("Trying to play animation: " + std::string(animationName) + *refusal, this);
    } else {
        state = TrackedState(animationName);
    }
    // Reached with null both after a refusal and for an untracked name; only the refusal has been
    // logged.
    if (!state) {
        // A caller waiting for the state would otherwise wait for good.
        if (onFinished) onFinished();
        return;
    }
    // The animator is known to exist here because Refusal has checked it. The list of tracked
    // names can differ from the controller's states, hence this second check.
    if (!m_animator->HasState(layer, state->Hash())) {
        Debugger::Error("Trying to play animation: " + std::string(animationName) + " on " + name() +
                            ", but the state does not exist. Was the animator controller edited outside of the object?",
                        this);
        if (onFinished) onFinished();
        return;
    }

    LayerData record;
    record.nextAnimationState = *state;
    record.animationCompleteCallback = std::move(onFinished);
    record.startTime = startTime;
    // Replacing the whole record also clears the active state and the finished flag, so Watch
    // first waits for the new state to be entered.
    m_animatorLayerDatas[layer] = std::move(record);
    // A layer whose earlier request is still running is already listed. It must be listed once,
    // because Watch erases a single entry when the request finishes.
    if (std::find(m_activeKeys.begin(), m_activeKeys.end(), layer) == m_activeKeys.end()) m_activeKeys.push_back(layer);

    if (crossFade > 0.0f)
        m_animator->CrossFade(animationName, crossFade, layer, startTime);
    else
        m_animator->Play(animationName, layer, startTime);
}

std::optional<std::string> AnimatorHelper::Refusal(std::string_view animationName, bool checkIsPlayingFirst,
                                                   int layer) const {
    // This test comes first because the following ones dereference the animator.
    if (!m_animator) return ", but there is no animator on " + name();
    if (!m_animator->enabled()) return ", but animator is disabled";
    // "alreay" as the system has always logged it: log searches look for this text.
    if (checkIsPlayingFirst && m_animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName))
        return ", but it is alreay playing";
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy())
        return ", but game object is not active in itself or in its hierarchy";
    return std::nullopt;
}

AnimatorHelper::AnimationHelperState* AnimatorHelper::TrackedState(std::string_view animationName) {
    const auto found = std::find_if(m_animStates.begin(), m_animStates.end(), [animationName](const auto& state) {
        return state.animationName == animationName;
    });
    return found == m_animStates.end() ? nullptr : &*found;
}

// The name stays available after the state has finished, until the next accepted Play on the layer
// replaces the record.
std::string AnimatorHelper::GetCurrentStateName(int layer) const {
    const auto record = m_animatorLayerDatas.find(layer);
    if (record == m_animatorLayerDatas.end() || !record->second.activeAnimationState) return {};
    return record->second.activeAnimationState->animationName;
}

float AnimatorHelper::GetCurrentStateNormalisedTime(int layer) const {
    return m_animator ? m_animator->GetCurrentAnimatorStateInfo(layer).normalizedTime : 0.0f;
}

bool AnimatorHelper::HasAnimationStateWithName(std::string_view stateName) const {
    return std::any_of(m_animStates.begin(), m_animStates.end(),
                       [stateName](const auto& state) { return state.animationName == stateName; });
}

void AnimatorHelper::SetStates(const std::vector<std::string>& allStates) {
    m_animStates.clear();
    for (const std::string& stateName : allStates) {
        // Hashing now stores the value in the list, and the copy that Play puts in a record
        // carries it along.
        AnimationHelperState state{stateName};
        (void)state.Hash();
        m_animStates.push_back(std::move(state));
    }
}

void AnimatorHelper::ChangeAnimaState(int index, std::string animationName) {
    if (index < 0 || index >= static_cast<int>(m_animStates.size())) {
        Debugger::Error("ChangeAnimaState: no tracked state at index " + std::to_string(index) + " on " + name(), this);
        return;
    }
    m_animStates[static_cast<std::size_t>(index)] = AnimationHelperState{std::move(animationName)};
}

void AnimatorHelper::SetAnimator(engine::Animator* animator) {
    m_animator = animator;
    TrackControllerStatesWhenUnset();
}

void AnimatorHelper::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->SetSpeed(speed);
}

// Play is refused while the animator is disabled. The helper's next OnEnable switches it on again
// if m_turnOnAnimatorOnEnable is set.
void AnimatorHelper::StopAnimator() {
    if (m_animator) m_animator->SetEnabled(false);
}

void AnimatorHelper::SetBool(std::string_view key, bool value) {
    if (m_animator) m_animator->SetBool(key, value);
}

void AnimatorHelper::SetInt(std::string_view key, int value) {
    if (m_animator) m_animator->SetInteger(key, value);
}

void AnimatorHelper::SetFloat(std::string_view key, float value) {
    if (m_animator) m_animator->SetFloat(key, value);
}

void AnimatorHelper::SetTrigger(std::string_view key) {
    if (m_animator) m_animator->SetTrigger(key);
}

void AnimatorHelper::OnEnable() {
    if (!m_animator) return;
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    if (!m_continueAnimationOnEnable) return;
    // Finished layers are replayed too, from the time stored when they finished, so a state that
    // ended at 1.0 resumes at its end rather than its start. They are no longer in the active
    // keys, so no callback runs again.
    for (const auto& [layer, record] : m_animatorLayerDatas) {
        const std::optional<AnimationHelperState>& state =
            record.activeAnimationState ? record.activeAnimationState : record.nextAnimationState;
        if (state) m_animator->Play(state->animationName, layer, record.currentlClipTime);
    }
}

void AnimatorHelper::OnDisable() {
    if (m_animator) m_animator->SetEnabled(false);
}

void AnimatorHelper::LateUpdate() {
    if (!m_animator) return;
    // Callbacks run after the scan: one may play again and so change the records.
    std::vector<std::function<void()>> finished;
    // Iterates over a copy because Watch erases finished layers from m_activeKeys.
    for (const int layer : std::vector<int>(m_activeKeys))
        if (std::function<void()> callback = Watch(layer)) finished.push_back(std::move(callback));
    for (const std::function<void()>& callback : finished) callback();
}

std::function<void()> AnimatorHelper::Watch(int layer) {
    LayerData& record = m_animatorLayerDatas[layer];
    const engine::AnimatorStateInfo current = m_animator->GetCurrentAnimatorStateInfo(layer);
    record.currentlClipTime = current.normalizedTime;
    if (record.nextAnimationState) {
        // Until the requested state is current, the animator still reports the previous one, whose
        // time must not count as this request's finish.
        if (current.shortNameHash != record.nextAnimationState->Hash()) return {};
        record.activeAnimationState = std::exchange(record.nextAnimationState, std::nullopt);
        record.animationFinished = false;
        record.animationStarted = true;
        record.currentlClipTime = record.startTime;
        // The finish is tested from the next LateUpdate on, so even a state without length is
        // recorded as active for one frame first.
        return {};
    }
    if (record.animationFinished) return {};
    // denorm_min is the smallest positive float, so a length of 0 counts as none while 0.001 does
    // not.
    const bool noLength = current.length <= std::numeric_limits<float>::denorm_min();
    const bool left = !record.activeAnimationState || current.shortNameHash != record.activeAnimationState->Hash();
    // With a length of 2 seconds, a normalised time of 0.5 in the requested state keeps waiting,
    // and 1.0 finishes. A switch to another state finishes at any time, so an interrupted
    // animation still calls back.
    if (!noLength && current.normalizedTime < 1.0f && !left) return {};
    record.animationFinished = true;
    m_activeKeys.erase(std::find(m_activeKeys.begin(), m_activeKeys.end(), layer));
    // An empty function when the request had no callback, which the caller skips.
    return std::exchange(record.animationCompleteCallback, nullptr);
}
