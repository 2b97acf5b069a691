#pragma once
// Mixes a timeline's audio track: while a clip of the track is active (weight above 0), the first
// such clip plays on its channel, once; a later clip starts nothing while that one plays. When no
// clip is active, or the timeline stops, the channel stops only if the last active clip asks to
// stop at the track's end; otherwise its clip plays on.

#include "game/audio/ProjectAudioChannels.h"
#include "platform/engine/timeline/PlayableBehaviour.h"

class PlayableAudioMixer : public engine::timeline::PlayableBehaviour {
public:
    // Plays also outside the running game (tooling previews).
    static inline bool s_editorAudio = false;

    void ProcessFrame(engine::timeline::Playable playable, const engine::timeline::FrameData& info,
                      engine::Object* playerData) override;
    void OnGraphStop(engine::timeline::Playable playable) override;

private:
    void StopAtTrackEnd();

    bool m_playing = false;
    bool m_stopOnTrackEnd = false;
    ProjectAudioChannels::Channels m_channel = ProjectAudioChannels::Channels::CHANNEL_SFX;
};
