/*
 * Plays states of known length through an AnimatorHelper on a live animator and checks when the
 * finish callback of each request comes. A request is watched frame by frame until its state ends,
 * is left or is replaced by a later request on the same layer, whereas a refused request calls
 * back immediately. The fixture counts callbacks in an integer, so a test can tell a missing call
 * from a repeated one. Time passes only through RunFrames and RunFor, and the waits are set around
 * the state lengths.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

class AnimatorHelperTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Helper";
        // Name, length in seconds and, where given, looping. The waits in the tests are chosen
        // around these lengths, so changing one moves the moments they expect.
        controller->states = {
            {"Idle", 1.0f}, {"Intro", 0.5f}, {"Long", 10.0f}, {"Loop", 0.5f, true}, {"Instant", 0.0f}};
        m_object = engine::GameObject::Create("Animated");
        m_animator = m_object->AddComponent<engine::Animator>();
        // Set before the helper is added, so that the helper finds a controller to take its states
        // from.
        m_animator->SetRuntimeAnimatorController(controller);
        m_helper = m_object->AddComponent<AnimatorHelper>();
        RunFrames(1);
    }

    // Counts callbacks in the caller's integer, which must live as long as a callback can still
    // come. The layer comes before the cross-fade here, the other way round from the helper's own
    // Play, and the start time is fixed at 0.
    void Play(const std::string& state, int& finished, bool checkIsPlayingFirst = false, int layer = 0,
              float crossFade = 0.0f) {
        m_helper->Play(
            state, [&finished] { ++finished; }, 0.0f, checkIsPlayingFirst, crossFade, layer);
    }

    engine::GameObject* m_object = nullptr;
    engine::Animator* m_animator = nullptr;
    AnimatorHelper* m_helper = nullptr;
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(AnimatorHelperTest, TracksItsControllersStatesUntilToldOthers) {
    EXPECT_TRUE(m_helper->HasAnimationStateWithName("Intro"));
    EXPECT_FALSE(m_helper->HasAnimationStateWithName("Outro"));

    m_helper->SetStates({"Intro", "Long"});
    // Renames the entry at index 1, "Long", which therefore is no longer found below.
    m_helper->ChangeAnimaState(1, "Outro");
    ASSERT_EQ(m_helper->AnimStates().size(), 2U);
    EXPECT_EQ(m_helper->AnimStates()[1].animationName, "Outro");
    EXPECT_EQ(m_helper->AnimStates()[1].animationNameHash, -1) << "a renamed state computes its hash anew";
    EXPECT_FALSE(m_helper->HasAnimationStateWithName("Long"));

    int finished = 0;
    // The controller does have Idle, but the helper's own list decides. The callback still fires
    // so that a caller waiting for it is not stuck.
    Play("Idle", finished);  // no longer tracked: nothing is logged, and the caller moves on
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(m_sdkLog.Lines().empty());
}

TEST_F(AnimatorHelperTest, CallsBackOnceWhenTheStateHasFinished) {
    int finished = 0;
    Play("Intro", finished);
    // Intro lasts 0.5 s: 0.3 s is before its end and 0.6 s after it. The further second shows that
    // the callback does not repeat.
    RunFor(0.3f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(m_helper->GetCurrentStateName(0), "Intro");
    RunFor(0.3f);
    EXPECT_EQ(finished, 1);
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, ALoopingStateFinishesAtTheEndOfItsFirstLoopAndAnEmptyOneAtOnce) {
    int loop = 0;
    Play("Loop", loop);
    // 0.45 s is just short of the 0.5 s loop and 0.55 s just past it. Waiting for the looping
    // state to stop would never end.
    RunFor(0.45f);
    EXPECT_EQ(loop, 0);
    RunFor(0.1f);
    EXPECT_EQ(loop, 1);

    int instant = 0;
    Play("Instant", instant);
    RunFrames(1);
    EXPECT_EQ(instant, 0) << "the state is entered in this frame";
    RunFrames(1);
    EXPECT_EQ(instant, 1);
}

TEST_F(AnimatorHelperTest, ReplayingAFinishedStateWaitsForItsNewEnd) {
    int first = 0;
    int second = 0;
    Play("Intro", first);
    RunFor(1.0f);
    ASSERT_EQ(first, 1);
    Play("Intro", second);
    // At the request the animator still shows Intro at its old end. Taking that for the new end
    // would call back within these frames.
    RunFrames(2);
    EXPECT_EQ(second, 0);
    RunFor(0.5f);
    EXPECT_EQ(second, 1);
}

TEST_F(AnimatorHelperTest, ALaterPlayOnTheLayerDropsTheEarlierCallback) {
    int replaced = 0;
    int sameFrame = 0;
    int current = 0;
    Play("Long", replaced);
    RunFrames(2);
    Play("Intro", sameFrame);
    // Asked in the same frame as the request above, which is dropped before its state was even
    // entered. Only the last request on a layer may call back.
    Play("Intro", current);
    RunFor(1.0f);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(sameFrame, 0);
    EXPECT_EQ(current, 1);
}

TEST_F(AnimatorHelperTest, LeavingTheStateFinishesIt) {
    int finished = 0;
    Play("Long", finished);
    RunFrames(2);
    // Goes past the helper, straight to the animator. Long still has nearly ten seconds left, so
    // the callback can only come from the state having been left.
    m_animator->Play("Idle");
    RunFrames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, ACrossFadeStartsTheStateWhenTheFadeHasEnded) {
    int finished = 0;
    m_helper->Play("Long");
    RunFrames(2);
    Play("Intro", finished, false, 0, 0.02f);  // a fifth of a second of the ten-second state
    // Halfway through the 0.2 s fade; the next wait brings the total to 0.25 s, just past its end.
    RunFor(0.1f);
    EXPECT_TRUE(m_animator->IsInTransition(0));
    EXPECT_EQ(m_helper->GetCurrentStateName(0), "") << "the fade has not reached the state yet";
    RunFor(0.15f);
    EXPECT_EQ(m_helper->GetCurrentStateName(0), "Intro");
    EXPECT_EQ(finished, 0);
    RunFor(0.4f);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimatorHelperTest, ACrossFadeEntersTheStateAtItsStartTime) {
    int finished = 0;
    m_helper->Play("Idle");
    RunFrames(2);
    m_helper->Play(
        "Long", [&finished] { ++finished; }, 0.5f, false, 0.1f, 0);  // a tenth of the one-second Idle
    RunFor(0.2f);
    ASSERT_EQ(m_helper->GetCurrentStateName(0), "Long");
    // The tenths of a second since the request are divided by Long's ten seconds, 0.5 + 0.02 =
    // 0.52. The state's time therefore runs from the start of the fade; counted from its end it
    // would be 0.51, outside the tolerance.
    EXPECT_NEAR(m_helper->GetCurrentStateNormalisedTime(0), 0.5f + 0.2f / 10.0f, 0.005f);
    // Brings the total to 5.05 s, just over the five seconds left from the halfway start.
    RunFor(4.85f);
    EXPECT_EQ(finished, 1) << "half of the ten seconds was skipped";
}

TEST_F(AnimatorHelperTest, AStateNeverPlayedHasNoName) {
    EXPECT_EQ(m_helper->GetCurrentStateName(0), "");
    // The controller has no such layer; the answer is an empty name, the same as for a layer on
    // which nothing was played.
    EXPECT_EQ(m_helper->GetCurrentStateName(3), "");
}

TEST_F(AnimatorHelperTest, ReEnablingReplaysTheStateWhereItWas) {
    for (const bool continueOnEnable : {true, false}) {
        SCOPED_TRACE(continueOnEnable);
        m_helper->SetContinueAnimationOnEnable(continueOnEnable);
        int finished = 0;
        // On the second pass this request also drops the callback left from the first, whose
        // counter no longer exists.
        Play("Long", finished);
        RunFor(4.0f);
        m_object->SetActive(false);
        EXPECT_FALSE(m_animator->enabled());
        m_animator->Play("Idle");  // asked while the object is away
        m_object->SetActive(true);
        RunFrames(2);

        EXPECT_TRUE(m_animator->enabled());
        const engine::AnimatorStateInfo state = m_animator->GetCurrentAnimatorStateInfo(0);
        if (continueOnEnable) {
            EXPECT_TRUE(state.IsName("Long"));
            // 4 of the 10 seconds had played when the object went away, so the state resumes at
            // 0.4 and its callback is still pending. The request for Idle made meanwhile is
            // overridden.
            EXPECT_NEAR(state.normalizedTime, 0.4f, 0.01f);
            EXPECT_EQ(finished, 0);
        } else {
            EXPECT_TRUE(state.IsName("Idle"));
            EXPECT_EQ(finished, 1) << "the state was left";
        }
    }
}

TEST_F(AnimatorHelperTest, ParametersReachTheAnimatorOnlyWhenThereIsOne) {
    m_helper->SetAnimator(nullptr);
    m_helper->SetBool("Open", true);
    m_helper->SetInt("Count", 2);
    m_helper->SetFloat("Speed", 1.5f);
    m_helper->SetTrigger("Go");
    m_helper->SetAnimatorSpeed(2.0f);
    // Without an animator the calls above do nothing, so the component's speed keeps its default.
    EXPECT_EQ(m_animator->speed(), 1.0f);

    m_helper->SetAnimator(m_animator);
    m_helper->SetAnimatorSpeed(2.0f);
    EXPECT_EQ(m_animator->speed(), 2.0f);
    m_helper->StopAnimator();
    EXPECT_FALSE(m_animator->enabled());
}

// A reason for refusing a play request: arrange brings it about while Long is playing, and logged
// is the text that follows the state's name in the message.
struct RefusalCase {
    const char* name;
    std::function<void(engine::GameObject&, engine::Animator&)> arrange;
    const char* state;
    bool checkIsPlayingFirst;
    int layer;
    const char* logged;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class AnimatorHelperRefusalTest : public AnimatorHelperTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AnimatorHelperRefusalTest, LogsAndCallsBackAtOnce) {
    const RefusalCase& c = GetParam();
    m_helper->Play("Long");
    RunFrames(2);
    c.arrange(*m_object, *m_animator);
    // Outro is listed here though the controller lacks it. A state missing from this list would be
    // passed over silently and never reach the refusal being tested.
    m_helper->SetStates({"Idle", "Intro", "Long", "Outro"});
    m_sdkLog.Clear();

    int finished = 0;
    Play(c.state, finished, c.checkIsPlayingFirst, c.layer);
    // No frame has run since the request, so the callback came from within the call itself.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(m_sdkLog.Contains(std::string("Trying to play animation: ") + c.state + c.logged)) << c.logged;

    m_object->SetActive(true);
    m_animator->SetEnabled(true);
    // Longer than the longest state, with object and animator switched on again, so a request
    // still being watched would have called back a second time by now.
    RunFor(11.0f);
    EXPECT_EQ(finished, 1) << "a refused request is never watched";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, AnimatorHelperRefusalTest,
    ::testing::Values(RefusalCase{"DisabledAnimator",
                                  [](engine::GameObject&, engine::Animator& a) { a.SetEnabled(false); }, "Intro", false,
                                  0, ", but animator is disabled"},
                      RefusalCase{"AlreadyPlaying", [](engine::GameObject&, engine::Animator&) {}, "Long", true, 0,
                                  ", but it is alreay playing"},
                      RefusalCase{"InactiveObject",
                                  [](engine::GameObject& o, engine::Animator& a) {
                                      // The animator is switched on again afterwards so that the
                                      // inactive object is the only reason left to refuse.
                                      o.SetActive(false);
                                      a.SetEnabled(true);  // the helper turned it off with its object
                                  },
                                  "Intro", false, 0, ", but game object is not active"},
                      RefusalCase{"StateMissingFromTheController", [](engine::GameObject&, engine::Animator&) {},
                                  "Outro", false, 0, " on Animated, but the state does not exist"},
                      RefusalCase{"MissingLayer", [](engine::GameObject&, engine::Animator&) {}, "Intro", false, 1,
                                  " on Animated, but the state does not exist"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
