/*
 * Each frame, picks the lowest-numbered input with a positive weight and starts its clip;
 * m_playing then blocks further starts until StopAtTrackEnd clears it. Both a frame without an
 * active input and a graph stop lead there.
 */
#include "game/audio/PlayableAudioMixer.h"

#include "game/audio/AudioPlayer.h"
#include "game/audio/PlayableAudio.h"
#include "platform/engine/Application.h"

void PlayableAudioMixer::ProcessFrame(engine::timeline::Playable playable, const engine::timeline::FrameData& /*info*/,
                                      engine::Object* /*playerData*/) {
    if (!engine::Application::isPlaying() && !s_editorAudio) return;
    const PlayableAudio* active = nullptr;
    // Inputs weighted 0, 0.4 and 0.6 give input 1, not the heaviest, as the loop ends once active
    // is set.
    for (int i = 0; i < playable.GetInputCount() && !active; ++i)
        if (playable.GetInputWeight(i) > 0.0f) active = playable.GetInput(i).GetBehaviour<PlayableAudio>();
    if (!active) {
        StopAtTrackEnd();
        return;
    }
    const PlayableAudioAsset& clip = active->Asset();
    m_channel = clip.channel;
    m_stopOnTrackEnd = clip.stopOnTrackEnd;
    if (m_playing) return;
    m_playing = true;
    AudioPlayer::PlayClip(clip.audio, m_channel, clip.looping);
}

void PlayableAudioMixer::OnGraphStop(engine::timeline::Playable /*playable*/) { StopAtTrackEnd(); }

void PlayableAudioMixer::StopAtTrackEnd() {
    if (!m_playing || !m_stopOnTrackEnd) return;
    m_playing = false;
    AudioPlayer::Stop(m_channel);
}
