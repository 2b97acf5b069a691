// The brain shows the virtual camera of the highest priority, blends to a new one over its set
// time, reports the end of each blend, and puts place, aim and lens on its camera.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

using Style = CameraBlendDefinition::Style;

// Puts a brain on a real camera and records each virtual camera whose blend is reported as
// finished. Tests add virtual cameras, run frames and then look at the real camera, which is where
// the brain's result arrives.
class CameraBrainTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* main = GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        m_camera = main->AddComponent<Camera>();
        m_brain = main->AddComponent<CameraBrain>();
        // Linear over half a second, which is 30 frames at 60 a second. Tests that count frames or
        // look halfway through a blend rely on it unless they set their own.
        m_brain->SetDefaultBlend({Style::Linear, 0.5f});
        m_finished =
            m_brain->blendFinished().Subscribe([this](VirtualCamera* reached) { m_reached.push_back(reached); });
    }

    // Cameras are enabled in the order they are added, which decides between equal priorities.
    static VirtualCamera* AddVirtualCamera(const std::string& name, const Vector3& position, int priority) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }

    // Frames from the one that saw `next` win until the blend ends (or ever, at most `limit`).
    int FramesBlendingAfterSwitchTo(VirtualCamera& next, int limit = 1000) {
        // Above the priorities the tests give their other cameras when they call this, so `next`
        // wins on the following frame.
        next.SetPriority(100);
        int frames = 0;
        // The loop's first step runs the frame that sees the switch, and that frame counts if a
        // blend began in it. A cut therefore returns 0. For 0.5 s at 60 frames a second, the
        // switch frame and the 29 after it are blending and the next one ends it: 30. The limit
        // keeps a blend that never ends from hanging the test.
        for (RunFrames(1); m_brain->IsBlending() && frames < limit; RunFrames(1)) ++frames;
        return frames;
    }

    // Where the real camera stands, which during a blend differs from the place of either virtual
    // camera.
    [[nodiscard]] Vector3 Shown() const { return m_camera->transform()->position(); }

    Camera* m_camera = nullptr;
    CameraBrain* m_brain = nullptr;
    std::vector<VirtualCamera*> m_reached;
    // Declared last and so destroyed first: the subscription goes before m_reached, the vector its
    // callback writes to.
    ZRCore::Subscription m_finished;
};

TEST_F(CameraBrainTest, TheFirstCameraFoundIsCutTo) {
    AddVirtualCamera("Low", {1, 0, 0}, 5);
    AddVirtualCamera("High", {2, 0, 0}, 20);
    RunFrames(1);
    EXPECT_EQ(m_brain->ActiveVirtualCamera()->name(), "High");
    // With no earlier camera to blend from, the default blend of 0.5 s is not used. A cut reports
    // no finished blend either, so m_reached stays empty.
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_TRUE(zrtest::Near(Shown(), {2, 0, 0}));
    EXPECT_TRUE(m_reached.empty());
}

struct BlendCase {
    const char* name;
    CameraBlendDefinition blend;
    int framesBlending;  // at 60 frames a second, counting the frame of the switch
};

class CameraBrainBlendTest : public CameraBrainTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBrainBlendTest, BlendsToTheHighestPriorityOverTheSetTimeAndReportsTheEnd) {
    AddVirtualCamera("From", {0, 0, 0}, 10);
    VirtualCamera* to = AddVirtualCamera("To", {10, 0, 0}, 5);
    // Replaces the fixture's default before the first frame. That frame then cuts to "From", so
    // the later switch has a camera to blend from.
    m_brain->SetDefaultBlend(GetParam().blend);
    RunFrames(1);

    // When this returns, the frame that ended the blend has already run, so the final place and
    // the report can be checked straight away.
    EXPECT_EQ(FramesBlendingAfterSwitchTo(*to), GetParam().framesBlending);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), to);
    EXPECT_TRUE(zrtest::Near(Shown(), {10, 0, 0}));
    const bool cut = GetParam().framesBlending == 0;
    EXPECT_EQ(m_reached, cut ? std::vector<VirtualCamera*>{} : std::vector<VirtualCamera*>{to});
    // A few idle frames would bring out a report that is repeated on each frame after the end.
    RunFrames(3);
    EXPECT_EQ(m_reached.size(), cut ? 0u : 1u) << "reported once";
}

// Either a Cut style or a zero time makes a cut: the Cut case has a time of 1 s that is ignored.
// Easing changes the path and not the length, so one second still takes 60 frames.
INSTANTIATE_TEST_SUITE_P(Blends, CameraBrainBlendTest,
                         ::testing::Values(BlendCase{"Linear", {Style::Linear, 0.5f}, 30},
                                           BlendCase{"EaseInOut", {Style::EaseInOut, 1.0f}, 60},
                                           BlendCase{"Cut", {Style::Cut, 1.0f}, 0},
                                           BlendCase{"NoTime", {Style::Linear, 0.0f}, 0}),
                         [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

TEST_F(CameraBrainTest, ABlendMixesPlaceAimAndLensAlongTheWay) {
    VirtualCamera* from = AddVirtualCamera("From", {0, 0, 0}, 10);
    VirtualCamera* to = AddVirtualCamera("To", {10, 0, 0}, 5);
    from->SetLens({.fieldOfView = 60.0f});
    to->SetLens({.fieldOfView = 40.0f});
    to->transform()->SetRotation(QuaternionMath::Euler(0, 90, 0));
    RunFrames(1);

    to->SetPriority(100);
    // The switch frame shows the start of the blend, at weight 0. Fifteen more frames are 0.25 s
    // of 0.5 s, so the weight is 0.5: x = 5, a field of view of (60 + 40) / 2 = 50 and a turn of
    // 45 of the 90 degrees.
    RunFrames(1 + 15);  // the switch, then half of the 0.5 s linear blend
    EXPECT_TRUE(m_brain->IsBlending());
    EXPECT_TRUE(zrtest::Near(Shown(), {5, 0, 0}, 1e-3f));
    EXPECT_NEAR(m_camera->fieldOfView(), 50.0f, 1e-3f);
    EXPECT_NEAR(QuaternionMath::Angle(m_camera->transform()->rotation(), QuaternionMath::Euler(0, 45, 0)), 0.0f, 0.1f);
}

TEST_F(CameraBrainTest, ASwitchInMidBlendStartsFromWhatIsShownAndReportsOnlyTheLastCamera) {
    AddVirtualCamera("A", {0, 0, 0}, 10);
    VirtualCamera* b = AddVirtualCamera("B", {10, 0, 0}, 5);
    VirtualCamera* c = AddVirtualCamera("C", {0, 10, 0}, 5);
    RunFrames(1);
    b->SetPriority(100);
    RunFrames(1 + 15);
    // The real camera is now near (5, 0, 0), a place where no virtual camera stands.
    const Vector3 halfway = Shown();

    c->SetPriority(200);
    // The new blend starts at weight 0 from the place shown, so the switch frame repeats it.
    // Starting from B itself would jump to x = 10.
    RunFrames(1);
    EXPECT_TRUE(zrtest::Near(Shown(), halfway, 1e-4f)) << "no jump at the switch";
    RunFrames(1);
    EXPECT_GT(Shown().y, 0.0f);
    // Well past the 0.5 s the second blend takes.
    RunFor(1.0f);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_TRUE(zrtest::Near(Shown(), {0, 10, 0}));
    // The blend to B was cut short before its end, so B is never reported.
    EXPECT_EQ(m_reached, std::vector<VirtualCamera*>{c});
}

TEST_F(CameraBrainTest, AmongEqualPrioritiesTheCameraEnabledLastIsShown) {
    VirtualCamera* first = AddVirtualCamera("First", {1, 0, 0}, 10);
    VirtualCamera* second = AddVirtualCamera("Second", {2, 0, 0}, 10);
    RunFrames(1);
    // One frame is enough although the blend takes 0.5 s: the active camera is the one being
    // blended to, from the frame of the switch.
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), second);

    second->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), first);
    // Enabling it again puts it last in the order once more, so it wins back the tie.
    second->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), second);
}

TEST_F(CameraBrainTest, ACameraStandsAtItsFollowTargetPlusOffsetAimsAtItsLookAtAndMovesWithAWarp) {
    Transform* car = GameObject::Create("Car")->transform();
    car->SetPosition({0, 0, 100});
    Transform* sign = GameObject::Create("Sign")->transform();
    sign->SetPosition({6, 2, 103});
    VirtualCamera* camera = AddVirtualCamera("Chase", {}, 10);
    camera->SetFollow(car);
    camera->SetFollowOffset({0, 2, -3});
    camera->SetLookAt(sign);
    RunFrames(1);
    // The car's place plus the offset: (0, 0, 100) + (0, 2, -3) = (0, 2, 97).
    EXPECT_TRUE(zrtest::Near(Shown(), {0, 2, 97}));
    // From there the sign lies at (6, 2, 103) - (0, 2, 97) = (6, 0, 6), which has the direction
    // (0.7071, 0, 0.7071).
    EXPECT_TRUE(zrtest::Near(m_camera->transform()->forward(), {0.7071f, 0, 0.7071f}, 1e-4f));

    // The world shifts back: the car jumps, and the camera goes with it before any update.
    car->SetPosition({0, 0, -650});
    // The second argument is how far the target moved, -650 - 100 = -750, not its new place. The
    // camera's z goes from 97 to -653 within the call, as no frame runs before the check.
    camera->OnTargetObjectWarped(car, {0, 0, -750});
    EXPECT_TRUE(zrtest::Near(camera->transform()->position(), {0, 2, -653}));
    // The sign is the look-at target, and its warp leaves the camera's place alone.
    camera->OnTargetObjectWarped(sign, {0, 0, -750});
    EXPECT_TRUE(zrtest::Near(camera->transform()->position(), {0, 2, -653})) << "only its follow target moves it";
}

TEST_F(CameraBrainTest, NoiseShakesTheAimWithinItsAmplitudeAndStopsAtZeroGain) {
    VirtualCamera* camera = AddVirtualCamera("Shaky", {}, 10);
    // The reference reaches the camera's own settings, so the gain changed further down takes
    // effect without adding the noise again.
    NoiseSettings& noise = camera->AddNoise({.amplitudeGain = 0.0f, .frequencyGain = 1.0f});
    RunFrames(1);
    EXPECT_NEAR(QuaternionMath::Angle(m_camera->transform()->rotation(), QuaternionMath::Identity()), 0.0f, 1e-3f);

    noise.amplitudeGain = 3.0f;
    float largest = 0.0f;
    // The shake may pass close to zero on any one frame, so the largest angle over two seconds is
    // what gets compared.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        largest =
            std::max(largest, QuaternionMath::Angle(m_camera->transform()->rotation(), QuaternionMath::Identity()));
    }
    // The lower limit shows that there was a shake at all. The upper one is 3 * 1.4143, about 4.24
    // degrees, so the whole angle may exceed the gain of 3.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 3.0f * 1.4143f);
    // The noise goes on top of the aim as it is shown. If it were written into the virtual camera,
    // each frame's shake would build on the last.
    EXPECT_NEAR(QuaternionMath::Angle(camera->transform()->rotation(), QuaternionMath::Identity()), 0.0f, 1e-3f)
        << "the virtual camera itself stays steady";
}

TEST_F(CameraBrainTest, InTheFixedStepABlendRunsOnFixedTime) {
    m_brain->SetUpdateMethod(CameraBrain::UpdateMethod::FixedUpdate);
    m_brain->SetDefaultBlend({Style::Linear, 0.2f});
    AddVirtualCamera("From", {0, 0, 0}, 10);
    VirtualCamera* to = AddVirtualCamera("To", {10, 0, 0}, 5);
    // Long enough for a fixed step to run and cut to "From", so that the switch below blends.
    RunFor(0.1f);

    to->SetPriority(100);
    // 0.18 s is short of the 0.2 s blend and 0.24 s is past it. The margins leave room for fixed
    // steps that don't line up with the frames.
    RunFor(0.18f);
    EXPECT_TRUE(m_brain->IsBlending());
    RunFor(0.06f);
    EXPECT_FALSE(m_brain->IsBlending());
    EXPECT_EQ(m_reached, std::vector<VirtualCamera*>{to});
}

TEST_F(CameraBrainTest, AnUnsoundLensIsLoggedAndRefused) {
    VirtualCamera* camera = AddVirtualCamera("Lens", {}, 10);
    // Each lens breaks one rule and keeps the defaults elsewhere: the field of view must lie
    // strictly between 0 and 180, the orthographic size must be above 0, and the far plane must
    // lie beyond the near one, equal planes being refused too.
    const std::vector<LensSettings> unsound = {{.fieldOfView = 0.0f},
                                               {.fieldOfView = 180.0f},
                                               {.orthographicSize = 0.0f},
                                               {.nearClipPlane = 5.0f, .farClipPlane = 5.0f}};
    for (const LensSettings& lens : unsound) {
        // Cleared for each lens, so that the count of one belongs to this lens alone.
        m_log.Clear();
        camera->SetLens(lens);
        EXPECT_EQ(m_log.Count(LogType::Error), 1);
        // A refused lens is refused whole, leaving the defaults of 60, 5 and 1000. The last case
        // would otherwise have left the far plane at 5.
        EXPECT_EQ(camera->lens().fieldOfView, 60.0f);
        EXPECT_EQ(camera->lens().orthographicSize, 5.0f);
        EXPECT_EQ(camera->lens().farClipPlane, 1000.0f);
    }
}

TEST_F(CameraBrainTest, TheLensReachesTheCamera) {
    VirtualCamera* camera = AddVirtualCamera("Map", {}, 10);
    camera->SetLens({.orthographic = true, .orthographicSize = 11.0f, .nearClipPlane = 1.0f, .farClipPlane = 50.0f});
    // The first camera found is cut to, so a single frame carries the lens over unblended and the
    // values can be compared exactly.
    RunFrames(1);
    EXPECT_TRUE(m_camera->orthographic());
    EXPECT_EQ(m_camera->orthographicSize(), 11.0f);
    EXPECT_EQ(m_camera->nearClipPlane(), 1.0f);
    EXPECT_EQ(m_camera->farClipPlane(), 50.0f);
}

}  // namespace
}  // namespace engine
