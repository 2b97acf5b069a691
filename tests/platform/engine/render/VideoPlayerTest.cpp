// Video playback: the end of a clip, looping, the real clock, and where Play resumes.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// Plays a clip of half a second by running engine frames, and checks the playback time, the state
// and how often the end was raised. The fixture's player starts by itself when created, so the
// tests run time straight away, and its subscription counts every end in m_ends.
constexpr double LENGTH = 0.5;
constexpr double TOLERANCE = 1e-4;

class VideoPlayerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_player = GameObject::Create("screen")->AddComponent<VideoPlayer>();
        m_player->SetClip(std::make_shared<VideoClip>(VideoClip{"intro", LENGTH}));
        m_subscription = m_player->loopPointReached().Subscribe([this](VideoPlayer&) { ++m_ends; });
    }

    VideoPlayer* m_player = nullptr;
    int m_ends = 0;
    ZRCore::Subscription m_subscription;
};

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopRaisesItsEndOnceAndStopsThere) {
    ASSERT_TRUE(m_player->isPlaying());  // plays on awake
    Time::SetTimeScale(0.0f);            // video keeps the real clock

    // Twice the clip's length, so a second end would show up in the count.
    RunFor(1.0f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(m_player->isPlaying());
    EXPECT_DOUBLE_EQ(m_player->time(), LENGTH);

    m_player->Play();  // from the start again
    EXPECT_EQ(m_player->time(), 0.0);
    RunFor(0.25f);
    EXPECT_EQ(m_ends, 1);
    EXPECT_NEAR(m_player->time(), 0.25, TOLERANCE);
}

TEST_F(VideoPlayerTest, ALoopingClipRaisesItsEndAtEveryPassAndPlaysOn) {
    m_player->SetIsLooping(true);
    // Ends fall at 0.5 and 1.0 s, which leaves 0.25 s of the third pass.
    RunFor(1.25f);
    EXPECT_EQ(m_ends, 2);
    EXPECT_TRUE(m_player->isPlaying());
    EXPECT_NEAR(m_player->time(), 0.25, TOLERANCE);
}

TEST_F(VideoPlayerTest, PauseKeepsTheTimeAndStopRewinds) {
    RunFor(0.2f);
    m_player->Pause();
    // Long enough to pass the end if the pause did not hold.
    RunFor(0.5f);
    EXPECT_TRUE(m_player->isPaused());
    EXPECT_NEAR(m_player->time(), 0.2, TOLERANCE);

    // After a pause Play goes on from 0.2, whereas after the end it starts again from 0.
    m_player->Play();
    RunFor(0.2f);
    EXPECT_NEAR(m_player->time(), 0.4, TOLERANCE);
    EXPECT_EQ(m_ends, 0);

    m_player->Stop();
    EXPECT_EQ(m_player->time(), 0.0);
    RunFor(1.0f);
    EXPECT_EQ(m_ends, 0);
}

}  // namespace
