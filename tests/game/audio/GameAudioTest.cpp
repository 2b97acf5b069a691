/*
 * Plays the helicopter and road-block sounds through GameAudio and checks the clip, loop flag and
 * play state on the channel each one uses. The reticule tick, the spin-out and the crash share the
 * driving channel, so a later one replaces the clip before it.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/GameAudio.h"
#include "tests/game/audio/GameAudioFixture.h"

namespace {

using ZRAudio::AudioSoundList;

class GameAudioTest : public zrtest::GameAudioFixture {
protected:
    // Accepts each clip in the list, as the variant played is not fixed. It compares the clip only
    // and does not tell whether the source is playing.
    [[nodiscard]] bool DrivingPlaysOneOf(const std::vector<ZRAudio::AudioClipReference>& clips) {
        const engine::AudioClip* playing = Source(Channels::CHANNEL_DRIVING).clip().get();
        return std::ranges::any_of(clips, [&](const auto& clip) { return clip.audioClip.Get().get() == playing; });
    }
};

TEST_F(GameAudioTest, TheReticuleTicksOnceUntilTheNextReset) {
    const engine::AudioSource& driving = Source(Channels::CHANNEL_DRIVING);
    GameAudio::HeliReticule();
    EXPECT_EQ(driving.clip().get(), Clip(&AudioSoundList::ReticuleTick));
    EXPECT_TRUE(driving.isPlaying());

    // The reset does two things: it stops the channel and allows the next tick.
    GameAudio::ResetAudio();
    EXPECT_FALSE(driving.isPlaying());
    GameAudio::HeliReticule();
    EXPECT_TRUE(driving.isPlaying());
    // Stopped by hand, so that silence after the next call shows a refused tick and not one that
    // has run out.
    AudioPlayer::Stop(Channels::CHANNEL_DRIVING);
    GameAudio::HeliReticule();
    EXPECT_FALSE(driving.isPlaying());
}

TEST_F(GameAudioTest, TheHelicopterLoopsOnTheBackgroundChannel) {
    GameAudio::Helicopter();
    const engine::AudioSource& background = Source(Channels::CHANNEL_BACKGROUND);
    EXPECT_EQ(background.clip().get(), Clip(&AudioSoundList::Helicopter));
    EXPECT_TRUE(background.loop());
    EXPECT_TRUE(background.isPlaying());
}

TEST_F(GameAudioTest, ARoadBlocksCrashReplacesItsSpinOutAndIsHeardAfterTheDelay) {
    GameAudio::CarSpinout();
    EXPECT_TRUE(DrivingPlaysOneOf(Catalogue().CarSpinout));

    GameAudio::Roadblock();
    EXPECT_TRUE(DrivingPlaysOneOf(Catalogue().CarCrash));
    const engine::AudioSource& driving = Source(Channels::CHANNEL_DRIVING);
    // The crash clip is on the source from the start, and its play position stays at 0 until the
    // delay is over: 1.4 s falls short of it, 1.6 s is past it.
    RunFor(1.4f);  // the delay is 65000 samples, about 1.47 s
    EXPECT_FLOAT_EQ(driving.time(), 0.0f);
    RunFor(0.2f);
    EXPECT_GT(driving.time(), 0.0f);
    EXPECT_TRUE(driving.isPlaying());
}

}  // namespace
