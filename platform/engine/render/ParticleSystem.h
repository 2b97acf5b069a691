#pragma once
// A particle effect. Nothing is emitted: what can be read is whether the effect plays.
//
// An effect plays from Play until Stop, or until its object is deactivated; the game's effects
// either loop or are destroyed with their object, so none ends by itself. With playOnAwake (on by
// default) it starts each time its object becomes active, which is how effects that the game
// shows by activating their object start. Play and Stop reach the effects of the children too,
// unless told otherwise; calling Play on an effect whose object is inactive is logged and ignored.

#include "platform/engine/MonoBehaviour.h"

namespace engine {

class ParticleSystem final : public MonoBehaviour {
public:
    ParticleSystem() = default;

    [[nodiscard]] bool isPlaying() const noexcept { return m_playing; }
    [[nodiscard]] bool playOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) noexcept { m_playOnAwake = playOnAwake; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // This effect, and those of the active children when asked.
    template <typename Action>
    void ForEach(bool withChildren, Action action);

    bool m_playing = false;
    bool m_playOnAwake = true;
};

}  // namespace engine
