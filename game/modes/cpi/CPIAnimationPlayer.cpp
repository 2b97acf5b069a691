/*
 * Translates touch presses into play and stop ramps for every animator, director and video found
 * under the scene's objects. Awake gathers the players once and brings them to rest, and from then
 * on presses drive Play and releases drive Stop. The first Play starts the directors, which are
 * never paused afterwards: later stops and plays hold and release them through the global time
 * scale.
 */
#include "game/modes/cpi/CPIAnimationPlayer.h"

#include "game/modes/cpi/CPICompletedEvent.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/render/VideoPlayer.h"
#include "platform/engine/timeline/PlayableDirector.h"

using engine::timeline::PlayableDirector;
using ZRGameplay::TouchArea;

void CPIAnimationPlayer::SetGameObjects(const std::vector<engine::GameObject*>& gameObjects) {
    m_gameObjects.assign(gameObjects.begin(), gameObjects.end());
}

void CPIAnimationPlayer::Awake() {
    m_touch = TouchArea::Input().Subscribe([this](TouchArea::PressType press) {
        if (!m_enabled) return;
        if (press == TouchArea::PressType::DOWN)
            Play(m_playStopTime);
        else
            Stop(m_playStopTime);
    });
    m_levelComplete = CPICompletedEvent::CPILevelComplete().Subscribe([this] { m_enabled = false; });
    // The lists must be filled before Stop, which walks them to set the animators to speed 0 and
    // pause the videos. m_playing is still false here, so that Stop leaves the time scale alone.
    GatherPlayables();
    Stop(0.0f);
    // The time scale is global, so a value left by an earlier ramp would otherwise carry over into
    // this capture.
    engine::Time::SetTimeScale(1.0f);
}

void CPIAnimationPlayer::OnDestroy() {
    m_touch.Reset();
    m_levelComplete.Reset();
}

// Appends to the lists without clearing them, so a second call would enter each player twice.
void CPIAnimationPlayer::GatherPlayables() {
    for (const auto& object : m_gameObjects) {
        if (!object) continue;
        for (auto* animator : object->GetComponentsInChildren<engine::Animator>()) m_animators.emplace_back(animator);
        for (auto* director : object->GetComponentsInChildren<PlayableDirector>()) m_directors.emplace_back(director);
        for (auto* video : object->GetComponentsInChildren<engine::VideoPlayer>()) m_videos.emplace_back(video);
    }
}

void CPIAnimationPlayer::Play(float time) {
    RampAnimatorSpeeds(0.0f, 1.0f, time);
    if (!m_playing) {
        for (const auto& director : m_directors)
            if (director) director->Play();
    } else if (!m_directors.empty()) {
        // The directors are already started and merely held by a time scale of 0, so raising it
        // resumes them where they stood.
        RampTimeScale(0.0f, 1.0f, time);
    }
    for (const auto& video : m_videos)
        if (video) video->Play();
    m_playing = true;
}

void CPIAnimationPlayer::Stop(float time) {
    RampAnimatorSpeeds(1.0f, 0.0f, time);
    // m_playing is deliberately left true, since it tells the next Play to ramp the time scale
    // instead of starting the directors again.
    if (m_playing && !m_directors.empty()) RampTimeScale(1.0f, 0.0f, time);
    for (const auto& video : m_videos)
        if (video) video->Pause();
}

void CPIAnimationPlayer::RampAnimatorSpeeds(float from, float to, float time) {
    for (const auto& animator : m_animators) {
        StartCoroutine(Ramp(from, to, time, [animator](float speed) {
            if (animator) animator->SetSpeed(speed);
        }));
    }
}

void CPIAnimationPlayer::RampTimeScale(float from, float to, float time) {
    StartCoroutine(Ramp(from, to, time, [](float scale) { engine::Time::SetTimeScale(scale); }));
}

// Writes once a frame, then the exact end value. From 0 to 1 over 0.5 s with frames of 0.125 s it
// writes 0, 0.25, 0.5, 0.75 and finally 1. A time of 0 skips the loop, and with it the division,
// and writes the end value at once.
engine::Routine CPIAnimationPlayer::Ramp(float from, float to, float time, Write write) {
    float elapsed = 0.0f;
    while (elapsed < time) {
        write(from + engine::Mathf::Clamp01(elapsed / time) * (to - from));
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    write(to);
}
