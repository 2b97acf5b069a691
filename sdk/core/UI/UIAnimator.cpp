/*
 * Turns a request to play a named state into one finished callback by polling the engine's
 * Animator every frame. PlayAnimation stores the state as incoming together with its callback;
 * Update makes it active once the animator reports it, and from then on watches for its end. When
 * no request is waiting, Update also follows states the animator enters by itself. States are
 * matched to the animator by name hash. The active and incoming states are indices into a list
 * that only grows or has entries replaced in place, so they stay valid.
 */
#include "sdk/core/UI/UIAnimator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRCore::UI {

using Debugging::Debugger;

int UIAnimator::UIAnimState::NameHash() {
    // A name whose real hash is -1 is merely hashed again on each call; the result is the same.
    if (animationNameHash == -1) animationNameHash = engine::Animator::StringToHash(animationName);
    return animationNameHash;
}

void UIAnimator::Awake() {
    // An animator set through SetAnimator before waking is kept; otherwise the one on the same
    // object is used.
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
}

void UIAnimator::OnEnable() {
    if (!m_animator) return;
    m_animator->SetEnabled(m_turnOnAnimatorOnEnable);
    // Resumes where the last Update left off: a state switched off at normalised time 0.4 is
    // played again from 0.4. On the first enable there is normally no active state, so nothing is
    // played.
    if (m_activeUIAnimState && m_continueAnimationOnEnable)
        m_animator->Play(m_animStates[*m_activeUIAnimState].animationName, m_layer, m_currentClipTime);
}

void UIAnimator::OnDisable() {
    if (m_animator) m_animator->SetEnabled(false);
}

// A request that can never play is answered at once, while one that is merely refused, or names no
// registered state, is dropped without running onFinished. Callers that wait for the callback must
// allow for that. The CanNeverPlay test has to come first, because Refuses uses the animator
// without checking it for null.
void UIAnimator::PlayAnimation(std::string_view animationName, std::function<void()> onFinished, float startTime,
                               bool checkIsPlayingFirst, float crossFade, int layer) {
    if (CanNeverPlay(animationName)) {
        // Nothing would ever finish: a caller waiting to close its pop-up is answered now instead.
        if (onFinished) onFinished();
        return;
    }
    if (Refuses(animationName, checkIsPlayingFirst, layer)) return;
    const auto index = IndexOf(animationName);
    if (!index) return;
    // Only marked as incoming: the previous state stays active, and GetCurrentAnim keeps naming
    // it, until Update sees the animator report the new one.
    m_incomingUIAnimState = index;
    // Replaces the callback of an earlier request that has not finished yet; that earlier callback
    // will not run.
    m_animFinishedCallback = std::move(onFinished);
    m_layer = layer;
    if (crossFade > 0.0f)
        m_animator->CrossFadeInFixedTime(animationName, crossFade);
    else
        m_animator->Play(animationName, layer, startTime);
    m_currentClipTime = 0.0f;
}

bool UIAnimator::CanNeverPlay(std::string_view animationName) const {
    const std::string prefix = "Trying to play animation: " + std::string(animationName) + ", but ";
    if (!m_animator) {
        Debugger::Error(prefix + "there is no animator", this);
        return true;
    }
    if (!m_animator->runtimeAnimatorController()) {
        Debugger::Error(prefix + "the animator has no controller", this);
        return true;
    }
    return false;
}

bool UIAnimator::Refuses(std::string_view animationName, bool checkIsPlayingFirst, int layer) const {
    const std::string prefix = "Trying to play animation: " + std::string(animationName) + ", but ";
    if (!m_animator->enabled()) {
        Debugger::Error(prefix + "animator is disabled", this);
        return true;
    }
    // Asks the animator rather than m_activeUIAnimState, so a state that was started without
    // PlayAnimation is caught too.
    if (checkIsPlayingFirst && m_animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName)) {
        Debugger::Error(prefix + "it is alreay playing", this);
        return true;
    }
    if (!gameObject()->activeInHierarchy()) {
        Debugger::Error(prefix + "game object is not activeSelf or InHierachy", this);
        return true;
    }
    return false;
}

bool UIAnimator::HasAnimationStateWithName(std::string_view stateName) const { return IndexOf(stateName).has_value(); }

std::optional<std::size_t> UIAnimator::IndexOf(std::string_view name) const {
    // ChangeAnimaState can leave two states with the same name; the first in the list is then the
    // one found.
    const auto found = std::find_if(m_animStates.begin(), m_animStates.end(),
                                    [name](const UIAnimState& state) { return state.animationName == name; });
    if (found == m_animStates.end()) return std::nullopt;
    return static_cast<std::size_t>(found - m_animStates.begin());
}

UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationName(std::string_view name) {
    const auto index = IndexOf(name);
    // Points into the vector, so it must not be kept across AddState, which may reallocate the
    // list.
    return index ? &m_animStates[*index] : nullptr;
}

UIAnimator::UIAnimState* UIAnimator::GetAnimStateFromAnimationNameHash(int hash) {
    // The lambda takes its state as non-const because NameHash stores the hash it computes.
    const auto found = std::find_if(m_animStates.begin(), m_animStates.end(),
                                    [hash](UIAnimState& state) { return state.NameHash() == hash; });
    return found == m_animStates.end() ? nullptr : &*found;
}

void UIAnimator::AddState(std::string name) {
    if (!IndexOf(name)) m_animStates.push_back(UIAnimState{std::move(name)});
}

void UIAnimator::ChangeAnimaState(int index, std::string animationName) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_animStates.size()) {
        Debugger::Error("UIAnimator - no state at index " + std::to_string(index), this);
        return;
    }
    // The whole entry is replaced so that its hash returns to -1 and is computed afresh. Changing
    // just the name would leave the old hash, and Reports would go on matching the old state.
    m_animStates[static_cast<std::size_t>(index)] = UIAnimState{std::move(animationName)};
}

std::string UIAnimator::GetCurrentAnim() const {
    return m_activeUIAnimState ? m_animStates[*m_activeUIAnimState].animationName : std::string();
}

void UIAnimator::SetAnimatorSpeed(float speed) {
    if (m_animator) m_animator->SetSpeed(speed);
}

void UIAnimator::StopAnimator() {
    // From here PlayAnimation refuses requests until the animator is enabled again, which within
    // this class happens only in OnEnable.
    if (m_animator) m_animator->SetEnabled(false);
}

void UIAnimator::AnimationFinished() {
    // The member is emptied before the call because the callback may itself call PlayAnimation and
    // store a new callback, which clearing afterwards would wipe out.
    if (auto callback = std::exchange(m_animFinishedCallback, nullptr)) callback();
}

bool UIAnimator::Reports(const engine::AnimatorStateInfo& state, std::size_t stateIndex) {
    return state.shortNameHash == m_animStates[stateIndex].NameHash();
}

void UIAnimator::Update() {
    if (!m_animator) return;
    const engine::AnimatorStateInfo state = m_animator->GetCurrentAnimatorStateInfo(m_layer);
    m_currentClipTime = state.normalizedTime;
    if (m_incomingUIAnimState) {
        if (Reports(state, *m_incomingUIAnimState)) {
            m_activeUIAnimState = std::exchange(m_incomingUIAnimState, std::nullopt);
            m_activeAnimHasFinished = false;
        }
        // While a request waits, the animator still reports the old state. Going on to
        // FinishActiveState would let the end of that old state run the new request's callback.
        return;
    }
    // Finishing goes before following. If the animator has moved from state 0 to state 1, state 0
    // is seen to have ended and its callback runs; following first would make state 1 active and
    // hide that end.
    FinishActiveState(state);
    FollowAnimator(state);
}

void UIAnimator::FinishActiveState(const engine::AnimatorStateInfo& state) {
    if (!m_activeUIAnimState || m_activeAnimHasFinished) return;
    // A 0.5-second clip at time 0.8 is still running; at 1.0 it has finished. A clip of length 0
    // finishes on the first check, even at time 0.
    if (state.length > 0.0f && state.normalizedTime < 1.0f && Reports(state, *m_activeUIAnimState)) return;
    // Limits the finish to one per played state: later frames at 1.02 or 1.05 return early above.
    m_activeAnimHasFinished = true;
    AnimationFinished();
}

void UIAnimator::FollowAnimator(const engine::AnimatorStateInfo& state) {
    if (m_activeUIAnimState && Reports(state, *m_activeUIAnimState)) return;
    for (std::size_t index = 0; index < m_animStates.size(); ++index) {
        if (Reports(state, index)) {
            // The finished flag stays true, so a state the animator entered by itself never runs a
            // callback. If no registered state matches, the last active one is kept.
            m_activeUIAnimState = index;
            return;
        }
    }
}

}  // namespace ZRCore::UI
