/*
 * Drives the static Input class the way a host would: finger and key calls are made first, then
 * BeginFrame turns them into the state that frame reads. The parameterised tests replay tables of
 * frames and compare touches or key A after each BeginFrame, while the plain tests cover rejected
 * calls, range checks, the mouse view of touches and axes. The central rule is that no press or
 * release is lost when several arrive between two frames: the later ones are held back and read in
 * following frames.
 */
#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Exceptions.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

enum class Act { Press, Move, Release, Cancel };

// position stays zero for Release and Cancel, which Perform passes on by finger id alone.
struct HostCall {
    Act act;
    int fingerId;
    Vector2 position{};
};

// The order in Frame::touches matters, since the test compares by index. delta may be left out
// where the touch has not moved.
struct Expected {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta{};
};

// What the host does before a frame, and the touches that frame must read.
struct Frame {
    std::vector<HostCall> calls;
    std::vector<Expected> touches;
};

struct Scenario {
    std::string name;
    std::vector<Frame> frames;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Scenario. Without it a failure would not show the scenario by its name.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

void Perform(const HostCall& call) {
    switch (call.act) {
        case Act::Press: Input::PressFinger(call.fingerId, call.position); break;
        case Act::Move: Input::MoveFinger(call.fingerId, call.position); break;
        case Act::Release: Input::ReleaseFinger(call.fingerId); break;
        case Act::Cancel: Input::CancelFinger(call.fingerId); break;
    }
}

class TouchPhaseTest : public testing::TestWithParam<Scenario> {};

// Frames run in sequence on the same Input, so each one builds on what the earlier ones left
// behind. The trace counts from 1, so "frame 2" in a failure is the second entry of the table.
TEST_P(TouchPhaseTest, FramesReadWhatTheHostDid) {
    const auto& frames = GetParam().frames;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        for (const HostCall& call : frames[frame].calls) Perform(call);
        // Has to come after the host calls: they show up in the touches only once a frame begins.
        Input::BeginFrame(kFrame);

        const auto& expected = frames[frame].touches;
        // An assertion rather than an expectation, because the loop below indexes touches() up to
        // the expected count.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Touch& touch = Input::touches()[i];
            EXPECT_EQ(touch.fingerId, expected[i].fingerId);
            EXPECT_EQ(touch.phase, expected[i].phase);
            EXPECT_EQ(touch.position, expected[i].position);
            EXPECT_EQ(touch.deltaPosition, expected[i].delta);
            // A touch that has just begun has no earlier frame to measure from, so its time is 0;
            // in every other phase it is the frame's 0.02.
            EXPECT_EQ(touch.deltaTime, expected[i].phase == TouchPhase::Began ? 0.0f : kFrame);
            EXPECT_EQ(touch.tapCount, 1);
        }
    }
}

const Vector2 kA{100.0f, 200.0f};
const Vector2 kB{400.0f, 900.0f};
const Vector2 kC{130.0f, 180.0f};

// A touch shows one phase per frame, so calls that arrive together are spread out. In the swipe,
// the press at (100, 200), both moves and the release come before frame 1, which still reads Began
// at the press position. Frame 2 reads Ended at (130, 180) with delta (30, -20): the stop at kB
// leaves no trace, but the net distance is kept. In the last scenario the second press of finger 0
// waits until the first touch has ended in frame 2, so it begins in frame 3 and its own release is
// read in frame 4.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhaseTest,
    testing::Values(
        Scenario{"PressHoldMoveRelease",
                 {{{{Act::Press, 0, kA}}, {{0, TouchPhase::Began, kA}}},
                  {{}, {{0, TouchPhase::Stationary, kA}}},
                  {{{Act::Move, 0, kC}}, {{0, TouchPhase::Moved, kC, kC - kA}}},
                  {{}, {{0, TouchPhase::Stationary, kC}}},
                  {{{Act::Release, 0}}, {{0, TouchPhase::Ended, kC}}},
                  {{}, {}}}},
        Scenario{"QuickTapBetweenTwoFrames",
                 {{{{Act::Press, 0, kA}, {Act::Release, 0}}, {{0, TouchPhase::Began, kA}}},
                  {{}, {{0, TouchPhase::Ended, kA}}},
                  {{}, {}}}},
        Scenario{"SwipeBetweenTwoFramesKeepsItsDistance",
                 {{{{Act::Press, 0, kA}, {Act::Move, 0, kB}, {Act::Move, 0, kC}, {Act::Release, 0}},
                   {{0, TouchPhase::Began, kA}}},
                  {{}, {{0, TouchPhase::Ended, kC, kC - kA}}},
                  {{}, {}}}},
        Scenario{"TwoFingers",
                 {{{{Act::Press, 0, kA}}, {{0, TouchPhase::Began, kA}}},
                  {{{Act::Press, 1, kB}}, {{0, TouchPhase::Stationary, kA}, {1, TouchPhase::Began, kB}}},
                  {{{Act::Release, 0}, {Act::Move, 1, kC}},
                   {{0, TouchPhase::Ended, kA}, {1, TouchPhase::Moved, kC, kC - kB}}},
                  {{}, {{1, TouchPhase::Stationary, kC}}},
                  {{{Act::Cancel, 1}}, {{1, TouchPhase::Canceled, kC}}},
                  {{}, {}}}},
        Scenario{"FingerPressedAgainBeforeItsTouchHasGone",
                 {{{{Act::Press, 0, kA}, {Act::Release, 0}, {Act::Press, 0, kB}}, {{0, TouchPhase::Began, kA}}},
                  {{{Act::Release, 0}}, {{0, TouchPhase::Ended, kA}}},
                  {{}, {{0, TouchPhase::Began, kB}}},
                  {{}, {{0, TouchPhase::Ended, kB}}},
                  {{}, {}}}}),
    [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Finger 0 goes down properly and is lifted once; the other six calls between the two frames are
// refused. That gives six errors, and a touch that ends at kA because neither the second press nor
// the late move changed it.
TEST(InputTest, HostCallsThatDoNotFitTheFingerAreLoggedAndIgnored) {
    int errors = 0;
    // The subscription is kept in a variable so that errors are counted until the end of the test.
    const auto capture = Debug::MessageReceived().Subscribe([&errors](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    Input::PressFinger(0, kA);
    Input::BeginFrame(kFrame);

    Input::PressFinger(0, kB);   // already down
    Input::PressFinger(-1, kB);  // not a finger id
    Input::MoveFinger(3, kB);    // never pressed
    Input::ReleaseFinger(3);
    Input::ReleaseFinger(0);
    Input::CancelFinger(0);  // already lifted
    Input::MoveFinger(0, kB);
    Input::BeginFrame(kFrame);

    EXPECT_EQ(errors, 6);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, kA);
}

// The index is a position in this frame's touches, not a finger id: finger 4 is read at index 0,
// and index 1 is already out of range with one touch present.
TEST(InputTest, GetTouchOutOfRangeThrows) {
    EXPECT_THROW((void)Input::GetTouch(0), ZRCore::IndexOutOfRangeException);
    Input::PressFinger(4, kA);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_THROW((void)Input::GetTouch(1), ZRCore::IndexOutOfRangeException);
    EXPECT_THROW((void)Input::GetTouch(-1), ZRCore::IndexOutOfRangeException);
}

// Button 0 follows whichever touch is first in the frame. Down matches Began, up matches Ended,
// and held is already false in the frame that reads up.
TEST(InputTest, MouseButtonZeroMirrorsTheFirstTouch) {
    struct MouseFrame {
        std::vector<HostCall> calls;
        bool down, held, up;
        Vector2 position;
    };
    // Finger 1 begins in frame 2 while finger 0 is still first, so its start never shows as a
    // button press. Once finger 0 has gone, finger 1's end is read from the first place, which
    // gives up in frames 3 and 4 with no down in between.
    const std::vector<MouseFrame> frames = {
        {{{Act::Press, 0, kA}}, true, true, false, kA},
        {{{Act::Move, 0, kC}, {Act::Press, 1, kB}}, false, true, false, kC},
        {{{Act::Release, 0}}, false, false, true, kC},
        {{{Act::Release, 1}}, false, false, true, kB},  // finger 1 is first now, and ends
        {{}, false, false, false, kB},                  // no touch: the position stays
    };
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        for (const HostCall& call : frames[frame].calls) Perform(call);
        Input::BeginFrame(kFrame);
        EXPECT_EQ(Input::GetMouseButtonDown(0), frames[frame].down);
        EXPECT_EQ(Input::GetMouseButton(0), frames[frame].held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frames[frame].up);
        EXPECT_EQ(Input::mousePosition(), Vector3(frames[frame].position, 0.0f));
        // Touches never reach another button, even in the frames where two fingers are down.
        EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(1));
    }
}

// Both fingers are pressed before the frame, so the second is held back by the setting and not by
// its timing.
TEST(InputTest, WithoutMultiTouchOnlyTheFirstTouchIsReported) {
    Input::SetMultiTouchEnabled(false);
    Input::PressFinger(0, kA);
    Input::PressFinger(1, kB);
    Input::BeginFrame(kFrame);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

// What the host does to key A before a frame, and what that frame reads.
struct KeyFrame {
    // An empty list means the host did nothing, and the frame then shows what carries over.
    std::vector<bool> presses;  // true presses, false releases, in order
    bool held, down, up;
};

struct KeyScenario {
    std::string name;
    std::vector<KeyFrame> frames;
};

void PrintTo(const KeyScenario& scenario, std::ostream* out) { *out << scenario.name; }

class KeyPhaseTest : public testing::TestWithParam<KeyScenario> {};

TEST_P(KeyPhaseTest, FramesReadEveryPressAndRelease) {
    const auto& frames = GetParam().frames;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        // The presses are replayed one by one in list order, because the order decides which
        // change is read first.
        for (const bool press : frames[frame].presses)
            press ? Input::PressKey(KeyCode::A) : Input::ReleaseKey(KeyCode::A);
        Input::BeginFrame(kFrame);
        EXPECT_EQ(Input::GetKey(KeyCode::A), frames[frame].held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::A), frames[frame].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::A), frames[frame].up);
        // Minus is never pressed here, so any reading for it would mean that state had leaked from
        // one key to another.
        EXPECT_FALSE(Input::GetKey(KeyCode::Minus) || Input::GetKeyDown(KeyCode::Minus) ||
                     Input::GetKeyUp(KeyCode::Minus));
    }
}

// As with touches, a frame reads one change of the key at most. For press, release, press before
// frame 1, that frame reads down, frame 2 reads up, and frame 3 reads down again although the host
// made no call since. held is true in the frame that reads down and false in the one that reads
// up.
INSTANTIATE_TEST_SUITE_P(Input, KeyPhaseTest,
                         testing::Values(KeyScenario{"PressHoldRelease",
                                                     {{{true}, true, true, false},
                                                      {{}, true, false, false},
                                                      {{false}, false, false, true},
                                                      {{}, false, false, false}}},
                                         KeyScenario{"TapBetweenTwoFrames",
                                                     {{{true, false}, true, true, false},
                                                      {{}, false, false, true},
                                                      {{}, false, false, false}}},
                                         KeyScenario{"PressedAgainBeforeItsReleaseWasRead",
                                                     {{{true, false, true}, true, true, false},
                                                      {{}, false, false, true},
                                                      {{}, true, true, false},
                                                      {{false}, false, false, true}}}),
                         [](const testing::TestParamInfo<KeyScenario>& info) { return info.param.name; });

TEST(InputTest, KeyCallsThatDoNotFitTheKeyAreLoggedAndIgnored) {
    int errors = 0;
    const auto capture = Debug::MessageReceived().Subscribe([&errors](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    Input::ReleaseKey(KeyCode::Space);  // not down
    Input::PressKey(KeyCode::Space);
    Input::PressKey(KeyCode::Space);  // already down
    // KEY_CODE_COUNT is one of the three refused calls: it is rejected with an error like the
    // others, not used as a key.
    Input::PressKey(static_cast<KeyCode>(KEY_CODE_COUNT));
    Input::BeginFrame(kFrame);

    EXPECT_EQ(errors, 3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // A second frame shows that the refused calls left nothing queued: the key is still held and
    // no release follows.
    Input::BeginFrame(kFrame);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    // Reading an invalid key gives false. The error count was checked earlier, so whether this
    // read logs is left open.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(KEY_CODE_COUNT)));
}

// The axis is a tenth of the movement in this frame: a move of (20, -5) reads as 2.0 and -0.5. The
// frame in which the touch begins reads 0, as does one without movement.
TEST(InputTest, PointerAxesReadTheFirstTouchsMovementInThisFrame) {
    Input::PressFinger(0, kA);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    Input::MoveFinger(0, kA + Vector2{20.0f, -5.0f});
    Input::BeginFrame(kFrame);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);

    Input::BeginFrame(kFrame);  // held still
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
}

// The name is read twice and logged once, so code that polls a missing axis every frame does not
// flood the log.
TEST(InputTest, AnAxisThatIsNotSetUpIsLoggedOnceAndReadsZero) {
    int errors = 0;
    const auto capture = Debug::MessageReceived().Subscribe([&errors](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
