/*
 * Drives AudioPlayer's static calls and reads the outcome back from the channels' audio sources
 * and the mixer's exposed parameters. A sound value leads to a clip, a channel and a loop flag,
 * while the engine pitch and the master volume are mixer values. The fixture has already called
 * Setup when a test begins, so sounds can be played at once; two tests then take the audio away
 * and expect the calls to do nothing. AudioPlayer keeps state between calls, such as the scanner's
 * hold-back and the collision's turn, and Setup resets both.
 */
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/Umbrella.h"
#include "tests/game/audio/GameAudioFixture.h"

namespace {

using ZRAudio::AudioSoundList;
using Sounds = AudioPlayer::Sounds;
using Channels = AudioPlayer::Channels;

// The tests that expect silence walk this list, so a channel left out of it would go unchecked.
constexpr std::array ALL_CHANNELS{Channels::CHANNEL_SFX,     Channels::CHANNEL_UI,         Channels::CHANNEL_EVENT,
                                  Channels::CHANNEL_DRIVING, Channels::CHANNEL_BACKGROUND, Channels::CHANNEL_SFX2};

class AudioPlayerTest : public zrtest::GameAudioFixture {
protected:
    // A test's own tuning stays with it.
    void TearDown() override {
        // The instance is static and outlives the test object, so a zero glide time or an empty
        // speed range would otherwise reach the tests that run later.
        GameplaySettings::SetInstance(nullptr);
        GameAudioFixture::TearDown();
    }
};

TEST_F(AudioPlayerTest, EachSoundPlaysItsClipOnItsChannelWithItsLoop) {
    // The clip is a pointer to a member of the catalogue: a row names the field, and Clip looks up
    // what the shipped catalogue holds there.
    struct Row {
        Sounds sound;
        ClipMember clip;
        Channels channel;
        bool looping;
    };
    // The scanner and collision sounds play their first clip; the drive-away plays none (below).
    const std::vector<Row> table{
        {Sounds::MENU_PURCHASE, &AudioSoundList::purchase, Channels::CHANNEL_UI, false},
        {Sounds::MENU_CHANGE_PARTS, &AudioSoundList::changeParts, Channels::CHANNEL_UI, false},
        {Sounds::MENU_SWITCH_TABS, &AudioSoundList::switchTabs, Channels::CHANNEL_UI, false},
        {Sounds::MENU_CORRECT_CHOICE, &AudioSoundList::correctChoice, Channels::CHANNEL_UI, false},
        {Sounds::MENU_INCORRECT_CHOICE, &AudioSoundList::incorrectChoice, Channels::CHANNEL_UI, false},
        {Sounds::MENU_NEUTRAL_CHOICE, &AudioSoundList::neutralChoice, Channels::CHANNEL_UI, false},
        {Sounds::MENU_COLLECT_MONEY, &AudioSoundList::collectMoney, Channels::CHANNEL_UI, false},
        {Sounds::MENU_UNLOCK_NEW_ACTION, &AudioSoundList::unlockNewAction, Channels::CHANNEL_UI, false},
        {Sounds::MENU_MULTIPLY_EARNINGS, &AudioSoundList::multiplyEarnings, Channels::CHANNEL_UI, false},
        {Sounds::PATROL_SCAN_STARTED, &AudioSoundList::scanStarted, Channels::CHANNEL_UI, false},
        {Sounds::PATROL_SCAN_COMPLETE, &AudioSoundList::scanComplete, Channels::CHANNEL_UI, false},
        {Sounds::PATROL_NORMAL_DRIVING, &AudioSoundList::normalDriving3, Channels::CHANNEL_DRIVING, true},
        {Sounds::PATROL_LET_GO, &AudioSoundList::letGo, Channels::CHANNEL_EVENT, false},
        {Sounds::PURSUIT_CAR_COLLISION, &AudioSoundList::collision1, Channels::CHANNEL_EVENT, false},
        {Sounds::PURSUIT_CAR_SIRENS, &AudioSoundList::carSirens, Channels::CHANNEL_BACKGROUND, true},
        {Sounds::PURSUIT_BANK_ROBBER_CAR, &AudioSoundList::bankRobberCar, Channels::CHANNEL_EVENT, false},
        {Sounds::PURSUIT_BANK_ROBBER_RADIO, &AudioSoundList::bankRobberRadio, Channels::CHANNEL_EVENT, false},
        {Sounds::PURSUIT_HELICOPTER, &AudioSoundList::helicopter, Channels::CHANNEL_EVENT, true},
        {Sounds::INTERROGATION_ARREST, &AudioSoundList::arrest, Channels::CHANNEL_EVENT, false},
        {Sounds::INTERROGATION_FINE, &AudioSoundList::fine, Channels::CHANNEL_EVENT, false},
        {Sounds::INTERROGATION_ACCEPT_BRIBE, &AudioSoundList::acceptBribe, Channels::CHANNEL_EVENT, false},
        {Sounds::INTERROGATION_CAR_IDLE, &AudioSoundList::carIdle, Channels::CHANNEL_DRIVING, false},
        {Sounds::AMBIENT_DAY_COMPLETE, &AudioSoundList::dayComplete, Channels::CHANNEL_UI, false},
        {Sounds::RANDOM_SHOP_CYCLE, &AudioSoundList::randomShopCycle, Channels::CHANNEL_EVENT, true},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(static_cast<int>(row.sound));
        // A channel still playing the row before must be replaced, so each row starts over a busy one.
        AudioPlayer::Play(row.sound);
        const engine::AudioSource& source = Source(row.channel);
        // Guards the comparison below: with the catalogue's clip missing, a source without a clip
        // would compare equal and the row would pass.
        ASSERT_NE(Clip(row.clip), nullptr);
        EXPECT_EQ(source.clip().get(), Clip(row.clip));
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.loop(), row.looping);
        // The source's own pitch stays at 1, as the engine pitch is applied through the mixer.
        EXPECT_FLOAT_EQ(source.pitch(), 1.0f);
    }
}

TEST_F(AudioPlayerTest, TheDriveAwayGlidesTheEnginePitchWithoutPlayingAClip) {
    AudioPlayer::Play(Sounds::INTERROGATION_LEAVE_INTERROGATION);
    // One frame into the glide the pitch has left its start of 0.9 but has barely moved, hence the
    // narrow band up to 0.91.
    RunFrames(1);
    EXPECT_GT(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 0.9f);
    EXPECT_LT(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 0.91f);

    RunFor(0.5f);  // halfway along the in-out sine, the pitch is halfway from 0.9 to 1
    EXPECT_NEAR(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 0.95f, 0.005f);

    // About 1.1 seconds have now passed, beyond the one-second glide, so the pitch must rest at
    // exactly 1 and not near it.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 1.0f);
    for (const Channels channel : ALL_CHANNELS) EXPECT_FALSE(Source(channel).isPlaying());
}

TEST_F(AudioPlayerTest, AGlideOfNoLengthGoesStraightToTheDriveAwayPitch) {
    auto settings = std::make_shared<GameplaySettings>();
    // With no length, elapsed time over length has no usable value, so the end pitch has to be set
    // without that division.
    settings->interrogationPitchLerpTime = 0.0f;
    GameplaySettings::SetInstance(settings);

    AudioPlayer::LerpInterrogationDriveAwayPitch();
    RunFrames(1);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 1.0f);
}

TEST_F(AudioPlayerTest, TheScannerSoundIsHeldBackForHalfASecondAfterItPlays) {
    const engine::AudioSource& ui = Source(Channels::CHANNEL_UI);
    // Stops the channel first, so that isPlaying answers for this Play alone. Otherwise the scan
    // sound from an earlier call could still be running and hide a refusal.
    const auto scanAgain = [&] {
        AudioPlayer::Stop(Channels::CHANNEL_UI);
        AudioPlayer::Play(Sounds::PATROL_SCAN_STARTED);
        return ui.isPlaying();
    };
    EXPECT_TRUE(scanAgain());
    // The sound plays at 0 s, is refused at 0.4 s and plays again at 0.55 s. The refused call does
    // not extend the wait: only 0.15 seconds lie between it and the next success. That success
    // starts a new wait, so the last call is refused at once.
    RunFor(0.4f);
    EXPECT_FALSE(scanAgain());
    RunFor(0.15f);
    EXPECT_TRUE(scanAgain());
    EXPECT_FALSE(scanAgain());
}

// The routine host ends while the scanner sound is held back, as with the engine at the end of a
// game: the next game's start frees the sound and its collisions start from the first clip.
TEST_F(AudioPlayerTest, ANewGameStartFreesTheScannerSoundAndStartsCollisionsFromTheFirstClip) {
    AudioPlayer::Play(Sounds::PATROL_SCAN_STARTED);
    AudioPlayer::Play(Sounds::PURSUIT_CAR_COLLISION);
    engine::Object::Destroy(ZRCore::Utils::CoroutineHelper::Instance()->gameObject());
    RunFor(1.0f);

    AudioPlayer::Setup();
    AudioPlayer::Stop(Channels::CHANNEL_UI);
    AudioPlayer::Play(Sounds::PATROL_SCAN_STARTED);
    EXPECT_TRUE(Source(Channels::CHANNEL_UI).isPlaying());
    // One collision was played before Setup, so without the reset this one would take collision2.
    AudioPlayer::Play(Sounds::PURSUIT_CAR_COLLISION);
    EXPECT_EQ(Source(Channels::CHANNEL_EVENT).clip().get(), Clip(&AudioSoundList::collision1));
}

// A car may still drive as its game ends: once the audio manager and its catalogue are gone,
// sounds and the engine pitch do nothing rather than read the catalogue taken at set-up.
TEST_F(AudioPlayerTest, OnceTheCatalogueHasEndedNothingPlaysAndNothingReadsIt) {
    // A weak pointer watches the catalogue without keeping it alive, so its expiry shows that no
    // owner is left.
    const std::weak_ptr<const AudioSoundList> catalogue = Audio().SharedAudioSoundList();
    // Each step lets go of one holder: the facade, the fixture's shipped audio, then the manager's
    // object, which needs a frame to be destroyed. Unused assets can be dropped only after that.
    ZRCore::Umbrella::Withdraw();
    m_shipped.reset();
    engine::Object::Destroy(engine::GameObject::Find("Audio"));
    RunFrames(1);
    engine::Resources::DropUnusedAssets();
    // If something still held the catalogue, the calls below would prove nothing, so the test ends
    // here.
    ASSERT_TRUE(catalogue.expired());

    // From here on Source, Clip and MixerValue must not be used, since they read through
    // m_shipped, which is now empty.
    AudioPlayer::UpdateCarAudio(3.0f);
    AudioPlayer::Play(Sounds::PURSUIT_CAR_COLLISION);
    AudioPlayer::Play(Sounds::PATROL_SCAN_STARTED);
    AudioPlayer::PlayPullOver();
    EXPECT_EQ(AudioPlayer::SoundList(), nullptr);
}

TEST_F(AudioPlayerTest, CollisionsTakeTheThreeClipsInTurn) {
    std::vector<const engine::AudioClip*> played;
    // The fourth play shows the turn wrapping round to the first clip.
    for (int i = 0; i < 4; ++i) {
        AudioPlayer::Play(Sounds::PURSUIT_CAR_COLLISION);
        played.push_back(Source(Channels::CHANNEL_EVENT).clip().get());
    }
    EXPECT_EQ(played, (std::vector{Clip(&AudioSoundList::collision1), Clip(&AudioSoundList::collision2),
                                   Clip(&AudioSoundList::collision3), Clip(&AudioSoundList::collision1)}));
}

TEST_F(AudioPlayerTest, TheEnginePitchFollowsTheSpeedBetweenTheTuningsBounds) {
    // Speeds from 20 to 50 map evenly onto pitches from 0.9 to 1.15, and speeds outside are held
    // at the nearer end. At 35 the share is (35 - 20) / 30 = 0.5, which gives 0.9 + 0.5 * 0.25 =
    // 1.025.
    const std::vector<std::pair<float, float>> speedToPitch{
        {0.0f, 0.9f}, {20.0f, 0.9f}, {35.0f, 1.025f}, {50.0f, 1.15f}, {80.0f, 1.15f}};
    for (const auto& [speed, pitch] : speedToPitch) {
        AudioPlayer::UpdateCarAudio(speed);
        EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), pitch) << "speed " << speed;
    }
}

TEST_F(AudioPlayerTest, AnEmptySpeedRangeGivesTheLowestPitch) {
    auto settings = std::make_shared<GameplaySettings>();
    // Equal bounds make the range zero, which cannot be divided by. The lowest pitch is expected
    // even for a speed of 100, where a plain clamp would give the highest.
    settings->audioMaxSpeed = settings->audioMinSpeed;
    GameplaySettings::SetInstance(settings);

    AudioPlayer::UpdateCarAudio(100.0f);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), 0.9f);
}

TEST_F(AudioPlayerTest, TheMasterVolumeIsSilentWithSoundOffAndFullWithItOn) {
    AudioPlayer::EnableAudio(false);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::VOLUME_PARAMETER), -80.0f);
    AudioPlayer::EnableAudio(true);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::VOLUME_PARAMETER), 0.0f);
}

TEST_F(AudioPlayerTest, APullOverCallIsOneOfTheThreeOnTheEventChannel) {
    AudioPlayer::PlayPullOver();
    const engine::AudioClip* played = Source(Channels::CHANNEL_EVENT).clip().get();
    // Which of the three calls is played is not fixed, so each of them is accepted.
    EXPECT_TRUE(played == Clip(&AudioSoundList::pullOver1) || played == Clip(&AudioSoundList::pullOver2) ||
                played == Clip(&AudioSoundList::pullOver3));
}

TEST_F(AudioPlayerTest, AValueOutsideTheTableIsLoggedAndPlaysNothing) {
    // SOUND_COUNT is one past the last sound, the first value with no entry. The 24 rows of the
    // clip table and the drive-away make 25 sounds, numbered 0 to 24, so adding a sound changes
    // the number in this message.
    AudioPlayer::Play(static_cast<Sounds>(AudioPlayer::SOUND_COUNT));
    EXPECT_TRUE(Logged("AudioPlayer has no sound 25"));
}

// The SDK's audio starts late, and a later game scene may meet none: a set-up without it drops the
// catalogue it had, and the game's sounds then reach no channel and change no mixer value.
class AudioPlayerWithoutAudioTest : public zrtest::GameAudioFixture {};

TEST_F(AudioPlayerWithoutAudioTest, NothingPlaysAndNothingFails) {
    // Noted before the audio is withdrawn, because the test asks for unchanged values and not for
    // particular ones.
    const float volume = MixerValue(AudioPlayer::VOLUME_PARAMETER);
    const float pitch = MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER);
    // Only the facade loses the audio; m_shipped still holds the manager and the mixer, so the
    // sources and parameters can be read below.
    ZRCore::Umbrella::Withdraw();
    AudioPlayer::Setup();

    for (int sound = 0; sound < AudioPlayer::SOUND_COUNT; ++sound) AudioPlayer::Play(static_cast<Sounds>(sound));
    AudioPlayer::PlayPullOver();
    AudioPlayer::EnableAudio(false);
    AudioPlayer::UpdateCarAudio(30.0f);
    // Long enough for the one-second pitch glide and the half-second scanner wait to run out, so a
    // routine started by the calls above would have shown its effect.
    RunFor(1.5f);

    EXPECT_EQ(AudioPlayer::SoundList(), nullptr);
    for (const Channels channel : ALL_CHANNELS) EXPECT_FALSE(Source(channel).isPlaying()) << static_cast<int>(channel);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::VOLUME_PARAMETER), volume);
    EXPECT_FLOAT_EQ(MixerValue(AudioPlayer::DRIVING_PITCH_PARAMETER), pitch);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

}  // namespace
