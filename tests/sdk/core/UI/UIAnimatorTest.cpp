/*
 * Checks how UIAnimator starts animator states, decides that one has finished and reports it
 * through a callback. The fixture puts a UIAnimator and an animator with known state lengths on
 * one object, and Play counts callbacks in m_finished. Tests then let simulated time pass, or
 * change the animator behind the UIAnimator's back, and compare the count, the current state and
 * the logged errors.
 */
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "sdk/core/UI/UIAnimator.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"

namespace {

using ZRCore::UI::UIAnimator;

class UIAnimatorTest : public zrtest::CoreUITestBase {
protected:
    void SetUp() override {
        CoreUITestBase::SetUp();
        m_object = engine::GameObject::Create("Animated");
        m_animator = m_object->AddComponent<engine::Animator>();
        // Idle is in the controller but is not added to the UIAnimator below. The two 10 s states
        // are long enough not to end by themselves within a test.
        m_animator->SetRuntimeAnimatorController(
            Controller({{"Idle", 1.0f}, {"Intro", 0.5f}, {"Empty", 0.0f}, {"Long", 10.0f}, {"Other", 10.0f}}));
        m_uiAnimator = m_object->AddComponent<UIAnimator>();
        for (const char* state : {"Intro", "Empty", "Long", "Other"}) m_uiAnimator->AddState(state);
        RunFrames(1);
    }

    void Play(const std::string& state, bool checkIsPlayingFirst = false) {
        m_uiAnimator->PlayAnimation(
            state, [this] { ++m_finished; }, 0.0f, checkIsPlayingFirst, 0.0f, 0);
    }

    engine::GameObject* m_object = nullptr;
    engine::Animator* m_animator = nullptr;
    UIAnimator* m_uiAnimator = nullptr;
    int m_finished = 0;
};

struct FinishCase {
    const char* name;
    const char* state;
    // May be empty; otherwise it runs once the state is playing and changes the animator directly,
    // not through the UIAnimator.
    std::function<void(engine::Animator&)> afterStart;
    float seconds;
    // Whether the finish has been reported after `seconds`, not whether it ever will be.
    bool finished;
};

void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }

class UIAnimatorFinishTest : public UIAnimatorTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(UIAnimatorFinishTest, FinishesOnceByItsRules) {
    const FinishCase& c = GetParam();
    Play(c.state);
    // Two frames let the animator enter the state before its name is checked.
    RunFrames(2);
    EXPECT_EQ(m_uiAnimator->GetCurrentAnim(), c.state);
    if (c.afterStart) c.afterStart(*m_animator);
    RunFor(c.seconds);
    EXPECT_EQ(m_finished, c.finished ? 1 : 0);
    // The bound is at most one because BeforeTheEnd expects no finish at 0.2 s, yet its 0.5 s clip
    // does end within this extra second.
    RunFor(1.0f);
    EXPECT_LE(m_finished, 1) << "a finish is reported once";
}

// A finish comes from a zero-length clip, from reaching the end of the clip, or from the animator
// moving to another state. In the last case Long has 10 s to run, so a finish after 0.05 s can
// only come from the switch to Other.
INSTANTIATE_TEST_SUITE_P(Rules, UIAnimatorFinishTest,
                         ::testing::Values(FinishCase{"ZeroLengthClip", "Empty", nullptr, 0.05f, true},
                                           FinishCase{"BeforeTheEnd", "Intro", nullptr, 0.2f, false},
                                           FinishCase{"NormalisedTimeOne", "Intro", nullptr, 0.5f, true},
                                           FinishCase{"AnotherState", "Long",
                                                      [](engine::Animator& a) { a.Play("Other"); }, 0.05f, true}),
                         [](const ::testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

TEST_F(UIAnimatorTest, ReplayingAFinishedStateWaitsForItsNewEnd) {
    Play("Intro");
    RunFor(1.0f);
    ASSERT_EQ(m_finished, 1);
    // The animator has already played Intro to its end, so that old end must not count for the new
    // play; three frames are far less than its 0.5 s.
    Play("Intro");
    RunFrames(3);
    EXPECT_EQ(m_finished, 1);
    RunFor(0.5f);
    EXPECT_EQ(m_finished, 2);
}

TEST_F(UIAnimatorTest, FollowsTheAnimatorIntoAnotherRegisteredState) {
    Play("Long");
    RunFrames(2);
    // The switch bypasses the UIAnimator, which has to pick up the new state from the animator
    // itself.
    m_animator->Play("Other");
    RunFrames(2);
    EXPECT_EQ(m_uiAnimator->GetCurrentAnim(), "Other");
}

struct RefusalCase {
    const char* name;
    std::function<void(engine::GameObject&, engine::Animator&)> arrange;
    bool checkIsPlayingFirst;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class UIAnimatorRefusalTest : public UIAnimatorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UIAnimatorRefusalTest, RefusesWithALoggedError) {
    const RefusalCase& c = GetParam();
    // Long is started with no callback, so m_finished can only count the play that should be
    // refused.
    m_uiAnimator->PlayAnimation("Long", nullptr, 0.0f, false, 0.0f, 0);
    RunFrames(2);
    c.arrange(*m_object, *m_animator);

    Play("Long", c.checkIsPlayingFirst);
    // The object and animator are switched back on and Long is left for Idle, so a callback
    // wrongly kept by the refused play would get its chance to fire.
    m_object->SetActive(true);
    m_animator->SetEnabled(true);
    m_animator->Play("Idle");
    RunFor(0.1f);

    EXPECT_TRUE(m_sdkLog.Contains(std::string("Trying to play animation: Long, but ") + c.error));
    EXPECT_EQ(m_finished, 0) << "a refused play never calls back";
}

// The error texts are matched letter for letter against the log, so they have to be spelled as the
// UIAnimator logs them.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UIAnimatorRefusalTest,
    ::testing::Values(
        RefusalCase{"DisabledAnimator", [](engine::GameObject&, engine::Animator& a) { a.SetEnabled(false); }, false,
                    "animator is disabled"},
        RefusalCase{"AlreadyPlaying", [](engine::GameObject&, engine::Animator&) {}, true, "it is alreay playing"},
        RefusalCase{"InactiveObject",
                    [](engine::GameObject& o, engine::Animator& a) {
                        // The animator is enabled again so that the inactive object is the only
                        // obstacle and its error is the one logged.
                        o.SetActive(false);
                        a.SetEnabled(true);  // the UIAnimator disabled it with its object
                    },
                    false, "game object is not activeSelf or InHierachy"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(UIAnimatorTest, WithoutAnAnimatorOrItsControllerItCallsBackAtOnce) {
    struct Case {
        const char* error;
        std::function<void(UIAnimator&, engine::Animator&)> arrange;
    };
    // The cases share one UIAnimator and run in order. In the second the animator still lacks its
    // controller, but the UIAnimator no longer has that animator and must report this instead.
    for (const Case& c :
         {Case{"the animator has no controller",
               [](UIAnimator&, engine::Animator&a) { a.SetRuntimeAnimatorController(nullptr); }},
          Case{"there is no animator", [](UIAnimator&u, engine::Animator&) { u.SetAnimator(nullptr); }}}) {
        SCOPED_TRACE(c.error);
        m_finished = 0;
        c.arrange(*m_uiAnimator, *m_animator);
        Play("Intro");
        // No frame has run since Play, so the callback must have come from within the call; the
        // extra second below shows it is not repeated.
        EXPECT_EQ(m_finished, 1);
        EXPECT_TRUE(m_sdkLog.Contains(std::string("Trying to play animation: Intro, but ") + c.error));
        RunFor(1.0f);
        EXPECT_EQ(m_finished, 1);
    }
}

TEST_F(UIAnimatorTest, KeepsOneStatePerNameAndRenamesByIndex) {
    m_uiAnimator->AddState("Intro");
    // The fixture added four states, so adding Intro again must leave four and not five.
    ASSERT_EQ(m_uiAnimator->GetAnimationList().size(), 4u);

    UIAnimator::UIAnimState* intro = m_uiAnimator->GetAnimStateFromAnimationName("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(m_uiAnimator->GetAnimStateFromAnimationNameHash(engine::Animator::StringToHash("Intro")), intro);

    // Index 0 is Intro because the fixture added it first.
    m_uiAnimator->ChangeAnimaState(0, "Idle");
    EXPECT_EQ(m_uiAnimator->GetAnimStateFromAnimationNameHash(engine::Animator::StringToHash("Intro")), nullptr);
    EXPECT_NE(m_uiAnimator->GetAnimStateFromAnimationNameHash(engine::Animator::StringToHash("Idle")), nullptr)
        << "the renamed state's hash is computed again";
    EXPECT_FALSE(m_uiAnimator->HasAnimationStateWithName("Intro"));
}

TEST_F(UIAnimatorTest, ContinuesTheActiveStateWhenEnabledAgain) {
    Play("Long");
    RunFor(1.0f);
    m_object->SetActive(false);
    // Switching the object off also disables the animator, and switching it on has to enable it
    // again.
    EXPECT_FALSE(m_animator->enabled());
    m_object->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(m_animator->enabled());
    const engine::AnimatorStateInfo state = m_animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Long"));
    // One second of the 10 s state is a normalised time of about 0.1; a restart would be close to
    // 0 after two frames.
    EXPECT_GT(state.normalizedTime, 0.09f) << "the state goes on from where it was, not from its start";
}

}  // namespace
