#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/UI/AnimatorHelper.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class AnimatorHelperTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Helper";
        controller->states = {{"Idle", 1.0f}, {"Intro", 0.5f}, {"Long", 10.0f}};
        m_object = engine::GameObject::Create("Animated");
        m_animator = m_object->AddComponent<engine::Animator>();
        m_animator->SetRuntimeAnimatorController(controller);
        m_helper = m_object->AddComponent<AnimatorHelper>();
        RunFrames(1);
    }

    void Play(const std::string& state, int& finished, bool checkIsPlayingFirst = false, int layer = 0) {
        m_helper->Play(
            state, [&finished] { ++finished; }, 0.0f, checkIsPlayingFirst, 0.0f, layer);
    }

    engine::GameObject* m_object = nullptr;
    engine::Animator* m_animator = nullptr;
    AnimatorHelper* m_helper = nullptr;
};

TEST_F(AnimatorHelperTest, KnowsItsAnimatorsStates) {
    EXPECT_TRUE(m_helper->HasAnimationStateWithName("Intro"));
    EXPECT_FALSE(m_helper->HasAnimationStateWithName("Outro"));
}

TEST_F(AnimatorHelperTest, CallsBackOnceWhenTheStateHasFinished) {
    int finished = 0;
    Play("Intro", finished);
    RunFor(0.3f);
    EXPECT_EQ(finished, 0);
    RunFor(0.3f);
    EXPECT_EQ(finished, 1);
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, ReplayingAFinishedStateWaitsForItsNewEnd) {
    int first = 0;
    int second = 0;
    Play("Intro", first);
    RunFor(1.0f);
    ASSERT_EQ(first, 1);
    Play("Intro", second);
    RunFrames(2);
    EXPECT_EQ(second, 0);
    RunFor(0.5f);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimatorHelperTest, ALaterPlayOnTheLayerReplacesTheCallback) {
    int replaced = 0;
    int current = 0;
    Play("Long", replaced);
    RunFrames(2);
    Play("Intro", current);
    RunFor(1.0f);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(current, 1);
}

TEST_F(AnimatorHelperTest, LeavingTheStateFinishesIt) {
    int finished = 0;
    Play("Long", finished);
    RunFrames(2);
    m_animator->Play("Idle");
    RunFrames(2);
    EXPECT_EQ(finished, 1);
}

struct RefusalCase {
    const char* name;
    std::function<void(engine::GameObject&, engine::Animator&)> arrange;
    const char* state;
    bool checkIsPlayingFirst;
    int layer;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class AnimatorHelperRefusalTest : public AnimatorHelperTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AnimatorHelperRefusalTest, LogsAndNeverCallsBack) {
    const RefusalCase& c = GetParam();
    m_helper->Play("Long", nullptr, 0.0f, false, 0.0f, 0);
    RunFrames(2);
    c.arrange(*m_object, *m_animator);
    m_log.Clear();

    int finished = 0;
    Play(c.state, finished, c.checkIsPlayingFirst, c.layer);
    m_object->SetActive(true);
    m_animator->SetEnabled(true);
    m_animator->Play("Idle");
    RunFor(0.2f);

    EXPECT_TRUE(m_log.Contains(std::string("Trying to play animation: ") + c.state));
    EXPECT_EQ(finished, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, AnimatorHelperRefusalTest,
    ::testing::Values(RefusalCase{"DisabledAnimator",
                                  [](engine::GameObject&, engine::Animator& a) { a.SetEnabled(false); }, "Intro", false,
                                  0},
                      RefusalCase{"InactiveObject",
                                  [](engine::GameObject& o, engine::Animator&) { o.SetActive(false); }, "Intro", false,
                                  0},
                      RefusalCase{"MissingState", [](engine::GameObject&, engine::Animator&) {}, "Outro", false, 0},
                      RefusalCase{"MissingLayer", [](engine::GameObject&, engine::Animator&) {}, "Intro", false, 1},
                      RefusalCase{"AlreadyPlaying", [](engine::GameObject&, engine::Animator&) {}, "Long", true, 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
