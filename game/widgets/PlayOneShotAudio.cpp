/*
 * Forwards the stored clip, or the whole stored array, to the game's audio facade at fixed volume
 * and pitch.
 */
#include "game/widgets/PlayOneShotAudio.h"

#include "game/facade/Zarrow.h"
#include "sdk/services/Audio/AudioManager.h"

namespace {
constexpr float FULL_VOLUME = 1.0f;
constexpr float NORMAL_PITCH = 1.0f;
}  // namespace

void PlayOneShotAudio::Play() {
    Zarrow::PlayOneShotSFX(&m_audio, FULL_VOLUME, ZRAudio::AudioManager::CHANNEL_SFX, NORMAL_PITCH);
}

void PlayOneShotAudio::PlayRandom() {
    // These pointers refer to elements of m_audioArray, so the array must not be replaced while
    // they are in use.
    std::vector<const ZRAudio::AudioClipReference*> clips;
    clips.reserve(m_audioArray.size());
    for (const ZRAudio::AudioClipReference& clip : m_audioArray) clips.push_back(&clip);
    Zarrow::PlayRandomOneShotSFX(clips, FULL_VOLUME, ZRAudio::AudioManager::CHANNEL_SFX, NORMAL_PITCH);
}
