#pragma once
// Plays named states of its object's Animator and calls back, once, when a state has finished:
// when the animator has left it or its normalised time has reached 1 (at once for a state of
// length 0). One callback is kept per layer; a new Play on the layer replaces it. A refused Play
// logs an error beginning "Trying to play animation: " and never calls back.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper : public engine::MonoBehaviour {
public:
    [[nodiscard]] bool HasAnimationStateWithName(std::string_view stateName) const;
    // Cross-fades over crossFade seconds when it is above 0, else plays from startTime (normalised).
    // Refused when the animator is missing or disabled, the object is inactive, the animator lacks
    // the state, or (with checkIsPlayingFirst) the layer already plays it.
    void Play(std::string_view animationName, std::function<void()> onFinished, float startTime,
              bool checkIsPlayingFirst, float crossFade, int layer);

protected:
    void Awake() override;
    // After the animators have advanced, so a finish is seen in the frame it happens.
    void LateUpdate() override;

private:
    struct PendingFinish {
        int stateHash = 0;
        std::function<void()> onFinished;
        bool entered = false;  // the animator has begun the state since Play
    };

    [[nodiscard]] bool Refuses(std::string_view animationName, bool checkIsPlayingFirst, int layer) const;
    void OnStateEntered(const std::string& stateName);
    [[nodiscard]] bool HasFinished(const PendingFinish& pending, int layer) const;

    engine::Ref<engine::Animator> m_animator;
    std::map<int, PendingFinish> m_pendingByLayer;
    ZRCore::Subscription m_stateEntered;
};
