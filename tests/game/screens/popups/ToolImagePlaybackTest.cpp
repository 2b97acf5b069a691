/*
 * Checks that ToolImagePlayback steps an Image through a set of sprites by scaled game time, and
 * that the backend's reward-look setting decides whether its object stays active. Make starts the
 * game with that setting, then builds the object, while Frame writes a small sprite asset and
 * loads it. The tests advance the engine's clock and compare the Image's sprite with the frames
 * they supplied.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/popups/ToolImagePlayback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

class ToolImagePlaybackTest : public zrtest::PatrolProgressFixture {
protected:
    // A playback at 10 frames a second, under the backend's new reward look or not.
    ToolImagePlayback* Make(bool newLook) {
        StartWithSettings(std::string(R"("toolSettings": {"newProgressRewardLook": )") + (newLook ? "true" : "false") +
                          "}");
        m_object = engine::GameObject::Create("Animation");
        m_image = m_object->AddComponent<engine::ui::Image>();
        auto* playback = m_object->AddComponent<ToolImagePlayback>();
        // Ten frames a second make each frame last 0.1 s of game time.
        playback->SetParts(m_image, 10);
        return playback;
    }
    std::shared_ptr<engine::Sprite> Frame(int i) const {
        m_assets.Write("Frames/" + std::to_string(i) + ".json", R"({"width": 8, "height": 8})");
        return engine::Resources::Load<engine::Sprite>("Frames/" + std::to_string(i));
    }

    engine::GameObject* m_object = nullptr;
    engine::ui::Image* m_image = nullptr;
};

TEST_F(ToolImagePlaybackTest, TheFramesLoopAtTheirRateInGameTimeAndAnEmptySetStopsThem) {
    ToolImagePlayback* playback = Make(true);
    const std::vector frames{Frame(0), Frame(1)};
    playback->SetSprites(frames);
    engine::Time::SetTimeScale(0.5f);
    // At half speed the three runs add up to 0.05, 0.15 and 0.25 s of game time, each in the
    // middle of a frame, so rounding can't tip a check into its neighbour. The last falls in step
    // 2, which wraps to frame 0.
    RunFor(0.1f);
    EXPECT_EQ(m_image->sprite(), frames[0]) << "half a frame of game time";
    RunFor(0.2f);
    EXPECT_EQ(m_image->sprite(), frames[1]);
    RunFor(0.2f);
    EXPECT_EQ(m_image->sprite(), frames[0]) << "it loops";

    playback->SetSprites({});
    // This is 0.25 s of game time, enough for the old set to have changed the picture had it still
    // been running.
    RunFor(0.5f);
    EXPECT_EQ(m_image->sprite(), frames[0]) << "without frames it keeps what it showed";
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

TEST_F(ToolImagePlaybackTest, ItShowsOnlyWithTheNewRewardLook) {
    Make(false);
    RunFrames(1);
    EXPECT_FALSE(m_object->activeSelf());
}

}  // namespace
