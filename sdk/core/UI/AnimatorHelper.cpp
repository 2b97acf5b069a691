#include "sdk/core/UI/AnimatorHelper.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace {

void LogRefusal(std::string_view animationName, std::string_view reason) {
    engine::Debug::LogError("Trying to play animation: " + std::string(animationName) + ", but " + std::string(reason));
}

}  // namespace

void AnimatorHelper::Awake() {
    m_animator = GetComponent<engine::Animator>();
    if (m_animator)
        m_stateEntered =
            m_animator->stateEntered().Subscribe([this](const std::string& state) { OnStateEntered(state); });
}

bool AnimatorHelper::HasAnimationStateWithName(std::string_view stateName) const {
    return m_animator && m_animator->HasState(stateName);
}

void AnimatorHelper::Play(std::string_view animationName, std::function<void()> onFinished, float startTime,
                          bool checkIsPlayingFirst, float crossFade, int layer) {
    if (Refuses(animationName, checkIsPlayingFirst, layer)) return;
    if (crossFade > 0.0f)
        m_animator->CrossFadeInFixedTime(animationName, crossFade);
    else
        m_animator->Play(animationName, layer, startTime);
    m_pendingByLayer[layer] = PendingFinish{engine::Animator::StringToHash(animationName), std::move(onFinished)};
}

bool AnimatorHelper::Refuses(std::string_view animationName, bool checkIsPlayingFirst, int layer) const {
    if (!m_animator) {
        LogRefusal(animationName, "there is no animator on " + name());
        return true;
    }
    if (!m_animator->enabled()) {
        LogRefusal(animationName, "animator is disabled");
        return true;
    }
    if (!gameObject()->activeInHierarchy()) {
        LogRefusal(animationName, "game object is not active in the hierarchy");
        return true;
    }
    if (!m_animator->HasState(layer, engine::Animator::StringToHash(animationName))) {
        LogRefusal(animationName, "layer " + std::to_string(layer) + " of the animator has no such state");
        return true;
    }
    if (checkIsPlayingFirst && m_animator->GetCurrentAnimatorStateInfo(layer).IsName(animationName)) {
        LogRefusal(animationName, "it is already playing");
        return true;
    }
    return false;
}

void AnimatorHelper::OnStateEntered(const std::string& stateName) {
    const int hash = engine::Animator::StringToHash(stateName);
    for (auto& [layer, pending] : m_pendingByLayer)
        if (pending.stateHash == hash) pending.entered = true;
}

bool AnimatorHelper::HasFinished(const PendingFinish& pending, int layer) const {
    if (!pending.entered) return false;
    const engine::AnimatorStateInfo state = m_animator->GetCurrentAnimatorStateInfo(layer);
    return state.shortNameHash != pending.stateHash || state.normalizedTime >= 1.0f;
}

void AnimatorHelper::LateUpdate() {
    if (!m_animator) return;
    // Callbacks run after the scan: one may play again and so change the table.
    std::vector<std::function<void()>> finished;
    for (auto it = m_pendingByLayer.begin(); it != m_pendingByLayer.end();) {
        if (HasFinished(it->second, it->first)) {
            finished.push_back(std::move(it->second.onFinished));
            it = m_pendingByLayer.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& onFinished : finished)
        if (onFinished) onFinished();
}
