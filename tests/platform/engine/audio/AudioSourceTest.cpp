// Audio sources: how long a clip sounds (length, pitch, loop, real clock), the start delay, pause
// and stop with one-shots, seeking, the one-shot object, and the volume the listener would hear.

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

constexpr float TOLERANCE = 1e-3f;

// A clip here is just a name and a length in seconds; the tests measure time and need no sound
// data.
[[nodiscard]] std::shared_ptr<const AudioClip> Clip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// Gives each test an enabled source that holds a one-second clip and isn't playing yet.
class AudioSourceTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below already create engine objects.
        EngineTest::SetUp();
        m_source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        m_source->SetClip(m_second);
    }

    // Initialised when the fixture is constructed, so it is ready before SetUp hands it to the
    // source.
    std::shared_ptr<const AudioClip> m_second = Clip("second", 1.0f);
    AudioSource* m_source = nullptr;
};

// Settings for one run of the one-second clip and the state expected afterwards. The last field is
// the position within the clip, not the time elapsed, so pitch speeds it up and the end resets it
// to 0.
struct LengthCase {
    const char* name;
    float pitch;
    bool loop;
    float timeScale;
    float after;  // seconds of real time
    bool playing;
    float time;
};

void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class AudioSourceLengthTest : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(AudioSourceLengthTest, PlaysForItsClipLengthOnTheRealClockAtItsPitch) {
    const LengthCase& c = GetParam();
    m_source->SetPitch(c.pitch);
    m_source->SetLoop(c.loop);
    // RunFor counts real seconds. At a scale of 0.25 a run of 1.1 s makes only 0.275 s of scaled
    // time, so a source on the scaled clock would still be playing when the case expects it to
    // have ended.
    Time::SetTimeScale(c.timeScale);
    m_source->Play();
    ASSERT_TRUE(m_source->isPlaying());

    RunFor(c.after);
    EXPECT_EQ(m_source->isPlaying(), c.playing);
    // Position is elapsed time times pitch: 0.4 s at pitch 2 gives 0.8.
    EXPECT_NEAR(m_source->time(), c.time, TOLERANCE);
}

// A looping clip keeps the remainder, 2.5 s in a 1 s clip being 0.5. A pitch of -2 covers 1.2 s of
// clip in 0.6 s, so it ends just as +2 does.
INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceLengthTest,
                         ::testing::Values(LengthCase{"BeforeTheEnd", 1.0f, false, 1.0f, 0.9f, true, 0.9f},
                                           LengthCase{"AfterTheEndRewound", 1.0f, false, 1.0f, 1.1f, false, 0.0f},
                                           LengthCase{"TimeScaleDoesNotSlowIt", 1.0f, false, 0.25f, 1.1f, false, 0.0f},
                                           LengthCase{"DoublePitchHalvesIt", 2.0f, false, 1.0f, 0.4f, true, 0.8f},
                                           LengthCase{"DoublePitchEndsEarly", 2.0f, false, 1.0f, 0.6f, false, 0.0f},
                                           LengthCase{"NegativePitchPlaysAsFast", -2.0f, false, 1.0f, 0.6f, false,
                                                      0.0f},
                                           LengthCase{"ALoopWraps", 1.0f, true, 1.0f, 2.5f, true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, ADelayedClipPlaysThroughItsDelayAndStartsAfterIt) {
    m_source->Play(22050);  // 0.5 s at 44.1 kHz
    RunFor(0.25f);
    // A source counts as playing while it waits out its delay, with its position held at 0.
    EXPECT_TRUE(m_source->isPlaying());
    EXPECT_FLOAT_EQ(m_source->time(), 0.0f);

    RunFor(0.5f);
    // 0.75 s since Play, less the 0.5 s delay, leaves 0.25 s of the clip played.
    EXPECT_NEAR(m_source->time(), 0.25f, TOLERANCE);
    RunFor(0.8f);  // 1.55 s since Play: the delay plus the whole clip
    EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndItsOneShotsAndStopEndsBoth) {
    m_source->Play();
    m_source->PlayOneShot(Clip("shot", 0.75f), 0.5f);
    RunFor(0.25f);
    m_source->Pause();
    // Longer than what is left of the clip and the shot, so either would have ended here if its
    // clock ran on during the pause.
    RunFor(2.0f);
    EXPECT_FALSE(m_source->isPlaying());
    // A paused one-shot drops out of this list but isn't lost: it is back after UnPause.
    EXPECT_TRUE(m_source->playingOneShots().empty());
    EXPECT_NEAR(m_source->time(), 0.25f, TOLERANCE);

    m_source->UnPause();
    // The shot has now sounded for 0.5 s of its 0.75, so it must still be listed.
    RunFor(0.25f);
    EXPECT_TRUE(m_source->isPlaying());
    EXPECT_NEAR(m_source->time(), 0.5f, TOLERANCE);
    ASSERT_EQ(m_source->playingOneShots().size(), 1u);
    EXPECT_EQ(m_source->playingOneShots()[0].clip->name, "shot");
    EXPECT_FLOAT_EQ(m_source->playingOneShots()[0].volumeScale, 0.5f);

    // Unlike Pause, Stop rewinds the clip to 0 and discards the one-shots.
    m_source->Stop();
    EXPECT_FALSE(m_source->isPlaying());
    EXPECT_FLOAT_EQ(m_source->time(), 0.0f);
    EXPECT_TRUE(m_source->playingOneShots().empty());
}

TEST_F(AudioSourceTest, OneShotsSoundToTheirOwnEndsBesideTheClip) {
    m_source->PlayOneShot(Clip("short", 0.25f));
    m_source->PlayOneShot(Clip("long", 0.75f));
    EXPECT_FALSE(m_source->isPlaying());  // one-shots are not the clip
    // Each one-shot runs on its own length: at 0.5 s the 0.25 s one has gone and the 0.75 s one
    // remains. At 1 s both have ended.
    RunFor(0.5f);
    ASSERT_EQ(m_source->playingOneShots().size(), 1u);
    EXPECT_EQ(m_source->playingOneShots()[0].clip->name, "long");
    RunFor(0.5f);
    EXPECT_TRUE(m_source->playingOneShots().empty());
}

TEST_F(AudioSourceTest, PlayRestartsAndANewClipStopsTheOldOne) {
    m_source->Play();
    RunFor(0.5f);
    // Play on a source that is already playing starts the clip again from 0.
    m_source->Play();
    EXPECT_FLOAT_EQ(m_source->time(), 0.0f);
    EXPECT_TRUE(m_source->isPlaying());

    // No time passes between the restart and this call, so the stop comes from the change of clip
    // and not from reaching an end.
    m_source->SetClip(Clip("first", 2.0f));
    EXPECT_FALSE(m_source->isPlaying());
}

TEST_F(AudioSourceTest, SeekingMovesAPlayingClipAndRefusesATimeBeyondIt) {
    m_source->Play();
    // Playback carries on from the new position: 0.5 + 0.25 = 0.75.
    m_source->SetTime(0.5f);
    RunFor(0.25f);
    EXPECT_NEAR(m_source->time(), 0.75f, TOLERANCE);

    // A time past the one-second length is refused, not clamped: the error names the allowed range
    // and the position stays where it was.
    m_source->SetTime(1.5f);
    EXPECT_TRUE(m_log.Contains("time must lie in [0, 1]"));
    EXPECT_NEAR(m_source->time(), 0.75f, TOLERANCE);
}

TEST_F(AudioSourceTest, BadValuesAreClampedOrRefused) {
    // A finite value out of range is moved to the nearest limit, 1 for volume and -3 for pitch.
    m_source->SetVolume(1.5f);
    m_source->SetPitch(-7.0f);
    EXPECT_FLOAT_EQ(m_source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(m_source->pitch(), -3.0f);

    // NaN has no nearest limit, so it is refused and the volume of 1 stays. A null clip and a
    // negative volume scale are refused as well, which makes three errors in all.
    m_source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    m_source->PlayOneShot(nullptr);
    m_source->PlayOneShot(m_second, -1.0f);
    EXPECT_FLOAT_EQ(m_source->volume(), 1.0f);
    EXPECT_TRUE(m_source->playingOneShots().empty());
    EXPECT_EQ(m_log.Count(LogType::Error), 3);
}

TEST_F(AudioSourceTest, ADisabledSourceStopsAndPlaysNothing) {
    m_source->Play();
    // Disabling stops the sound at once, without waiting for a frame.
    m_source->SetEnabled(false);
    EXPECT_FALSE(m_source->isPlaying());

    // Both ways of playing on a disabled source do nothing except log a warning.
    m_source->Play();
    m_source->PlayOneShot(m_second);
    EXPECT_FALSE(m_source->isPlaying());
    EXPECT_TRUE(m_source->playingOneShots().empty());
    EXPECT_EQ(m_log.Count(LogType::Warning), 2);
}

TEST_F(AudioSourceTest, AClipPlayedAtAPointPlaysOnItsOwnObjectUntilItEnds) {
    AudioSource::PlayClipAtPoint(m_second, Vector3(1.0f, 2.0f, 3.0f), 0.5f);
    // PlayClipAtPoint gives nothing back here, so the object it makes is looked up by name.
    GameObject* shot = GameObject::Find("One shot audio");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
    const auto* source = shot->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);

    // Once the one-second clip has ended, the object removes itself. The pointers taken above must
    // not be used after this line.
    RunFor(1.1f);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, TheListenerHearsTheVolumeThroughTheGroupAndTheListener) {
    // No start snapshot is named, so the first one applies. Music's gain is then its own 0.5 times
    // Master's 0.5, or 0.25.
    auto mixer = std::make_shared<AudioMixer>(RecordJson::Read<AudioMixer>(nlohmann::json::parse(R"({
        "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}],
        "snapshots": [{"name": "Quiet", "volumes": {"Master": -6.0206, "Music": -6.0206}}]})")));
    m_source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Music").at(0));
    m_source->SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    // The volumes are already set, but a source that isn't playing is heard at 0.
    EXPECT_FLOAT_EQ(m_source->audibleVolume(), 0.0f);  // not playing

    m_source->Play();
    // Source, group and listener volumes multiply: 0.8 * 0.25 * 0.5 = 0.1.
    EXPECT_NEAR(m_source->audibleVolume(), 0.8f * 0.25f * 0.5f, TOLERANCE);
}

}  // namespace
