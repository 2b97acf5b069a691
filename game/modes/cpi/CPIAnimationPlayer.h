#pragma once
// Plays the scripted content of an ad-creative capture scene while the player's finger is on the
// screen and eases it to a halt when the finger is lifted. It drives the animators, timeline
// directors and video players found below its objects: animators ramp their playback speed, and
// once the timelines have started, the game's time scale ramps with them (the timelines run on
// game time). Ramps count unscaled time, so they run while the game's time stands still. After the
// capture's level-complete event touches change nothing. Main thread only.

#include <functional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace engine::timeline {
class PlayableDirector;
}

class CPIAnimationPlayer : public engine::MonoBehaviour {
public:
    // Scene data, set before the player wakes.
    void SetGameObjects(const std::vector<engine::GameObject*>& gameObjects);
    // Seconds of the ease between playing and stopped.
    void SetPlayStopTime(float seconds) noexcept { m_playStopTime = seconds; }

    void Play(float time);
    void Stop(float time);

    [[nodiscard]] bool IsPlaying() const noexcept { return m_playing; }
    [[nodiscard]] bool IsEnabled() const noexcept { return m_enabled; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Write = std::function<void(float)>;

    void GatherPlayables();
    void RampAnimatorSpeeds(float from, float to, float time);
    void RampTimeScale(float from, float to, float time);
    // Each ramp starts from its own fixed value and runs to its end, whatever ramps still run.
    engine::Routine Ramp(float from, float to, float time, Write write);

    std::vector<engine::Ref<engine::GameObject>> m_gameObjects;
    float m_playStopTime = 0.0f;
    std::vector<engine::Ref<engine::Animator>> m_animators;
    std::vector<engine::Ref<engine::timeline::PlayableDirector>> m_directors;
    std::vector<engine::Ref<engine::VideoPlayer>> m_videos;
    bool m_enabled = true;
    bool m_playing = false;  // true once it has played
    ZRCore::Subscription m_touch;
    ZRCore::Subscription m_levelComplete;
};
