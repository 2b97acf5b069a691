#pragma once
// The game's sound front end: each named game sound plays a clip of the SDK's sound catalogue on
// a game channel, through the game facade. Three sounds do more than play a clip: the scanner
// sound is held back for SCANNER_STARTED_WAIT after it plays, the collision sound takes the three
// collision clips in turn, and the interrogation's drive-away glides the engine pitch instead of
// playing anything. It also sets the mixer's master volume and the engine pitch.
//
// Static state for the whole process, shared by every caller. Without a catalogue (no audio
// manager, or before Setup) nothing plays and the mixer is left alone. Main thread only.

#include <cstdint>

#include "game/audio/ProjectAudioChannels.h"
#include "platform/engine/Routine.h"
#include "sdk/services/Audio/AudioClipReference.h"
#include "sdk/services/Audio/AudioSoundList.h"

class AudioPlayer {
public:
    using Channels = ProjectAudioChannels::Channels;

    // Stored as numbers in theme records, so values never change.
    enum class Sounds : std::int32_t {
        MENU_PURCHASE,
        MENU_CHANGE_PARTS,
        MENU_SWITCH_TABS,
        MENU_CORRECT_CHOICE,
        MENU_INCORRECT_CHOICE,
        MENU_NEUTRAL_CHOICE,
        MENU_COLLECT_MONEY,
        MENU_UNLOCK_NEW_ACTION,
        MENU_MULTIPLY_EARNINGS,
        PATROL_SCAN_STARTED,
        PATROL_SCAN_COMPLETE,
        PATROL_NORMAL_DRIVING,
        PATROL_LET_GO,
        PURSUIT_CAR_COLLISION,
        PURSUIT_CAR_SIRENS,
        PURSUIT_BANK_ROBBER_CAR,
        PURSUIT_BANK_ROBBER_RADIO,
        PURSUIT_HELICOPTER,
        INTERROGATION_ARREST,
        INTERROGATION_FINE,
        INTERROGATION_ACCEPT_BRIBE,
        INTERROGATION_LEAVE_INTERROGATION,
        INTERROGATION_CAR_IDLE,
        AMBIENT_DAY_COMPLETE,
        RANDOM_SHOP_CYCLE,
    };
    static constexpr int SOUND_COUNT = static_cast<int>(Sounds::RANDOM_SHOP_CYCLE) + 1;

    // Seconds of game time during which a second scanner sound is dropped.
    static constexpr float SCANNER_STARTED_WAIT = 0.5f;
    // The mixer's exposed parameters.
    static constexpr const char* VOLUME_PARAMETER = "Volume";
    static constexpr const char* DRIVING_PITCH_PARAMETER = "DrivingPitch";
    static constexpr float VOLUME_ON_DB = 0.0f;
    static constexpr float VOLUME_OFF_DB = -80.0f;

    AudioPlayer() = delete;

    // Once, when the game scene starts, before the first sound: takes the SDK's sound catalogue and
    // starts the turns and hold-backs of the sounds anew.
    static void Setup();

    // A value outside Sounds is logged and plays nothing.
    static void Play(Sounds sound);
    static void Stop(Channels channel);
    // Forced over what the channel plays, at pitch 1; delay is in samples at 44,100 a second.
    static void PlayClip(const ZRAudio::AudioClipReference& clip, Channels channel, bool looping,
                         std::uint64_t delay = 0);

    static void EnableAudio(bool enabled);
    static void UpdateDrivingPitch(float value);
    // The engine pitch for the car's speed, between the tuning's lowest and highest.
    static void UpdateCarAudio(float speed);

    // One of the three pull-over calls, at random.
    static void PlayPullOver();
    static void PlayCollision();
    static void PlayScannerStarted();
    // Glides the engine pitch from the idle to the drive-away pitch on the persistent routine host.
    static void LerpInterrogationDriveAwayPitch();

    // The catalogue taken by Setup; null before it, without an audio manager, or once the catalogue
    // has ended with its manager.
    [[nodiscard]] static const ZRAudio::AudioSoundList* SoundList() noexcept;

private:
    static void SetMixerParameter(const char* name, float value);
    static engine::Routine DriveAwayPitch();
};
