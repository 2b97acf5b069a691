// Waits and tweens on simulated frames: how many values a tween writes and when it finishes, zero
// and negative durations, stopped hosts and targets, and time scale 0.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "sdk/services/GameCore/CoroutineUtils.h"
#include "tests/kit/FixedFrameEngineTest.h"

namespace {
using engine::Color;
using engine::Routine;
using engine::Vector3;
using ZRGameCore::CoroutineUtils;
using Type = ZRGameCore::ZREase::Type;

constexpr float TOLERANCE = 1e-4f;

// An empty component, needed only because a coroutine has to run on a host.
class Host : public engine::MonoBehaviour {};

// Frames of a fixed length; advance 1 is the start, each frame after it one more advance.
class CoroutineUtilsTest : public zrtest::FixedFrameEngineTest {
protected:
    // Quarter-second frames are the default; they are exact in binary, so four of them make
    // exactly one second.
    void SetUp() override { StartEngine(QUARTER_SECOND); }

    // May be called again inside a test to begin afresh with another frame length. That replaces
    // m_host and clears m_finishedAt.
    void StartEngine(float frameSeconds) {
        StartWithFrames(frameSeconds);
        m_host = engine::GameObject::Create("Host")->AddComponent<Host>();
        // The frame time the first step reads.
        RunFrames(1);
        m_finishedAt = 0;
    }

    // Starts the routine and runs `frames` frames after the start.
    engine::Coroutine Run(Routine routine, int frames = 10) {
        // StartCoroutine runs the routine up to its first wait at once, so that step already has
        // to count as advance 1.
        m_advance = 1;
        const auto started = m_host->StartCoroutine(std::move(routine));
        RunAdvances(frames);
        return started;
    }
    void RunAdvances(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the frame runs, so a callback inside the frame records the right
            // number.
            ++m_advance;
            RunFrames(1);
        }
    }

    // Reads m_advance when it is called and not when it is made, so it records the advance in
    // which the routine finished.
    [[nodiscard]] CoroutineUtils::Callback Finished() {
        return [this] { m_finishedAt = m_advance; };
    }
    // Holds a reference, so the vector has to outlive the routine that writes to it.
    [[nodiscard]] CoroutineUtils::FloatCallback Collect(std::vector<float>& values) {
        return [&values](float value) { values.push_back(value); };
    }

    static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
        // Stops here on a length mismatch, before the loop could index past the shorter list.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], TOLERANCE) << "value " << i;
    }

    Host* m_host = nullptr;
    int m_advance = 0;
    int m_finishedAt = 0;  // 0 while not finished
};

// A tween from 0 to 10 with the values it should write, one for each advance, and the advance in
// which it should call back.
struct FloatTween {
    std::string name;
    float frameSeconds;
    float duration;
    Type type;
    bool clamp;
    std::vector<float> values;  // of a tween from 0 to 10
    int finishedAt;
};

TEST_F(CoroutineUtilsTest, ValueTweensFollowTheStepRule) {
    // A tween writes first and then checks whether it has passed its duration. With 0.25 s frames
    // and a 1 s duration it writes at 0.25, 0.5, 0.75 and 1.0, and once more at 1.25, which
    // clamping holds at 10; it finishes in advance 6. With 0.3 s frames, 0.9 is followed by 1.2,
    // which gives 12 unclamped and finishes in advance 5.
    const std::vector<FloatTween> cases = {
        {"the step that reaches the duration exactly is followed by one more",
         0.25f,
         1.0f,
         Type::LINEAR,
         true,
         {2.5f, 5.0f, 7.5f, 10.0f, 10.0f},
         6},
        {"without clamping the last value lies past the end",
         0.3f,
         1.0f,
         Type::LINEAR,
         false,
         {3.0f, 6.0f, 9.0f, 12.0f},
         5},
        {"clamping cuts the dip of IN_BACK",
         0.25f,
         1.0f,
         Type::IN_BACK,
         true,
         {0.0f, 0.0f, 1.825903f, 10.0f, 10.0f},
         6},
        {"without clamping IN_BACK dips below the start",
         0.25f,
         1.0f,
         Type::IN_BACK,
         false,
         {-0.6413656f, -0.876975f, 1.825903f, 10.0f, 26.178047f},
         6},
        {"a zero duration writes the end once", 0.25f, 0.0f, Type::LINEAR, true, {10.0f}, 2},
        {"a zero duration writes the end once, unclamped too", 0.25f, 0.0f, Type::LINEAR, false, {10.0f}, 2},
        {"a negative duration finishes at the start", 0.25f, -1.0f, Type::LINEAR, true, {}, 1},
    };
    for (const auto& tween : cases) {
        SCOPED_TRACE(tween.name);
        // Each row has its own frame length and needs the engine started anew.
        StartEngine(tween.frameSeconds);
        std::vector<float> values;
        Run(CoroutineUtils::LerpFloat(0.0f, 10.0f, tween.duration, Collect(values), Finished(), tween.type,
                                      tween.clamp));
        ExpectValues(values, tween.values);
        EXPECT_EQ(m_finishedAt, tween.finishedAt);
    }
}

TEST_F(CoroutineUtilsTest, MoveToStartsFromTheOriginAndSnapsToTheTarget) {
    engine::Transform* car = engine::GameObject::Create("Car")->transform();
    // The car's own position must play no part: the move starts from the origin passed to it, not
    // from x = 100.
    car->SetPosition({100.0f, 0.0f, 0.0f});
    std::vector<float> xs;
    m_advance = 1;
    m_host->StartCoroutine(CoroutineUtils::MoveTo(
        car, {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 1.0f, Type::LINEAR, [&xs](Vector3 p) { xs.push_back(p.x); },
        Finished(), false));
    // The start alone already moves the car by the first quarter of the way.
    EXPECT_FLOAT_EQ(car->position().x, 1.0f);
    RunAdvances(10);
    // Without clamping, the last step reports 5, beyond the target of 4. The position is then set
    // to the target itself, so the car still ends at 4.
    ExpectValues(xs, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    EXPECT_FLOAT_EQ(car->position().x, 4.0f);
    EXPECT_EQ(m_finishedAt, 6);

    // A negative duration sets the target at once.
    car->SetPosition({});
    // Runs no frames after the start, so the position and the callback must both come from the
    // start itself. The empty value callback is accepted here.
    Run(CoroutineUtils::MoveTo(car, {}, {0.0f, 0.0f, 7.0f}, -1.0f, {}, {}, Finished()), 0);
    EXPECT_FLOAT_EQ(car->position().z, 7.0f);
    EXPECT_EQ(m_finishedAt, 1);
}

// The two rotations end by different rules. RotateTo stops at the step that reaches the duration,
// without the extra write of a value tween. Rotate takes a speed: at 4 and 0.25 s frames its
// progress goes from 0 to 1 in one frame, so it writes once and finishes in advance 2.
TEST_F(CoroutineUtilsTest, RotationsWriteUntilTheirEndAndThenSetTheTarget) {
    struct Case {
        std::string name;
        std::function<Routine(engine::Transform*, CoroutineUtils::VectorCallback, CoroutineUtils::Callback)> make;
        // At speed 0 the progress stays 0, so there is one write at the start and one in each of
        // the ten frames, 11 in all.
        int writes;
        int finishedAt;
    };
    const Vector3 target{0.0f, 90.0f, 0.0f};
    const std::vector<Case> cases = {
        {"RotateTo writes at 0.25, 0.5, 0.75 and 1 of the duration",
         [target](auto* t, auto onValue, auto done) {
             return CoroutineUtils::RotateTo(t, target, 1.0f, {}, std::move(onValue), std::move(done));
         },
         4, 5},
        {"Rotate writes progress 0 at the start and finishes at progress 1",
         [target](auto* t, auto onValue, auto done) {
             return CoroutineUtils::Rotate(t, target, 4.0f, {}, std::move(onValue), std::move(done));
         },
         1, 2},
        {"Rotate at speed 0 never finishes",
         [target](auto* t, auto onValue, auto done) {
             return CoroutineUtils::Rotate(t, target, 0.0f, {}, std::move(onValue), std::move(done));
         },
         11, 0},
    };
    for (const auto& rotation : cases) {
        SCOPED_TRACE(rotation.name);
        engine::Transform* turret = engine::GameObject::Create("Turret")->transform();
        int writes = 0;
        m_finishedAt = 0;
        Run(rotation.make(
            turret, [&writes](Vector3) { ++writes; }, Finished()));
        EXPECT_EQ(writes, rotation.writes);
        EXPECT_EQ(m_finishedAt, rotation.finishedAt);
        // The rotation that does not finish has no final angle to check.
        if (rotation.finishedAt > 0) {
            EXPECT_NEAR(turret->eulerAngles().y, 90.0f, 1e-3f);
        }
    }
}

TEST_F(CoroutineUtilsTest, WaitFramesCallsBackAfterThatManyFrames) {
    // Three frames after the start is advance 4. Zero and negative counts call back during the
    // start, in advance 1.
    for (const auto& [frames, finishedAt] : std::vector<std::pair<int, int>>{{3, 4}, {0, 1}, {-2, 1}}) {
        SCOPED_TRACE(frames);
        m_finishedAt = 0;
        Run(CoroutineUtils::WaitFrames(frames, Finished()));
        EXPECT_EQ(m_finishedAt, finishedAt);
    }
}

TEST_F(CoroutineUtilsTest, StoppedHostNeverCallsBack) {
    const std::vector<std::pair<std::string, std::function<void(Host&, const engine::Coroutine&)>>> stops = {
        {"disabled", [](Host& host, const engine::Coroutine&) { host.SetEnabled(false); }},
        {"destroyed",
         [](Host& host, const engine::Coroutine&) { engine::Object::DestroyImmediate(host.gameObject()); }},
        {"stopped", [](Host& host, const engine::Coroutine& routine) { host.StopCoroutine(routine); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        // The previous case disabled or destroyed its host, so each one needs a new host.
        StartEngine(QUARTER_SECOND);
        std::vector<float> values;
        // The start and one frame give the values 2.5 and 5. The ten frames run after the stop
        // must add nothing.
        const auto routine = Run(CoroutineUtils::LerpFloat(0.0f, 10.0f, 1.0f, Collect(values), Finished()), 1);
        stop(*m_host, routine);
        RunAdvances(10);
        ExpectValues(values, {2.5f, 5.0f});
        EXPECT_EQ(m_finishedAt, 0);
    }
}

TEST_F(CoroutineUtilsTest, DestroyedTargetEndsTheTweenWithOneErrorAndNoCallback) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    Run(CoroutineUtils::ScaleTo(car->transform(), {}, {2.0f, 2.0f, 2.0f}, 1.0f, {}, {}, Finished()), 1);
    // The car goes away in the middle of the tween. The next step has to report that once and end
    // the routine, not log an error in every remaining frame.
    engine::Object::Destroy(car);
    RunAdvances(10);
    EXPECT_EQ(m_finishedAt, 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 1);
}

// The missing callback is reported in the routine's first step, and the routine ends there without
// calling the finish callback.
TEST_F(CoroutineUtilsTest, TweenWithoutItsValueCallbackEndsAtTheStartWithOneError) {
    Run(CoroutineUtils::LerpFloat(0.0f, 10.0f, 1.0f, {}, Finished()));
    EXPECT_EQ(m_finishedAt, 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(m_log.Contains("value callback"));
}

TEST_F(CoroutineUtilsTest, AtTimeScaleZeroOnlyUnscaledWaitsAndTweensGoOn) {
    struct Case {
        std::string name;
        std::function<Routine(CoroutineUtils::Callback)> make;
        bool finishes;
    };
    const std::vector<Case> cases = {
        {"scaled tween",
         [](auto done) {
             return CoroutineUtils::LerpFloat(
                 0, 1, 1, [](float) {}, std::move(done));
         },
         false},
        {"unscaled tween",
         [](auto done) {
             return CoroutineUtils::LerpFloat(
                 0, 1, 1, [](float) {}, std::move(done), {}, true, true);
         },
         true},
        {"Delay", [](auto done) { return CoroutineUtils::Delay(0.5f, std::move(done)); }, false},
        {"DelayRealtime", [](auto done) { return CoroutineUtils::DelayRealtime(0.5f, std::move(done)); }, true},
    };
    for (const auto& wait : cases) {
        SCOPED_TRACE(wait.name);
        StartEngine(QUARTER_SECOND);
        engine::Time::SetTimeScale(0.0f);
        // Lets a frame pass at scale 0, so the first step no longer reads the 0.25 s of the frame
        // before it.
        RunFrames(1);
        // Twenty frames are 5 s of unscaled time, far more than the 1 s tweens and the 0.5 s waits
        // need. A routine that has not finished by then is standing still.
        Run(wait.make(Finished()), 20);
        EXPECT_EQ(m_finishedAt > 0, wait.finishes);
    }

    // A scaled tween stands still at its start value.
    std::vector<float> values;
    // The time scale is still 0 from the last case. The start and three frames write four values,
    // so a standing tween goes on calling its callback.
    Run(CoroutineUtils::LerpFloat(0.0f, 10.0f, 1.0f, Collect(values)), 3);
    ExpectValues(values, {0.0f, 0.0f, 0.0f, 0.0f});
}

TEST_F(CoroutineUtilsTest, AlphaTweensChangeOnlyTheAlpha) {
    auto* image = engine::GameObject::Create("Badge")->AddComponent<engine::ui::Image>();
    image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    std::vector<float> alphas;
    // Only creates the routine; it does not run until it is handed to Run. The colour change in
    // between shows which of the two moments the tween takes its colour from.
    auto fade = CoroutineUtils::LerpAlpha(image, 1.0f, 0.0f, 1.0f, {}, Collect(alphas));
    // Red, green and blue were read at the call.
    image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    Run(std::move(fade), 0);
    // The first step writes the old red, green and blue back over the black, with an alpha of
    // 0.75.
    EXPECT_EQ(image->color(), (Color{1.0f, 0.5f, 0.25f, 0.75f}));
    ExpectValues(alphas, {0.75f});

    auto* group = engine::GameObject::Create("Panel")->AddComponent<engine::ui::CanvasGroup>();
    Run(CoroutineUtils::LerpAlpha(group, 0.0f, 1.0f, 1.0f, Type::IN_QUAD), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);  // 0.5 squared
}

TEST_F(CoroutineUtilsTest, MaterialTweensPaintTheMainColourOfTheRenderersOwnMaterial) {
    const auto paint = std::make_shared<engine::Material>("Paint");
    auto* car = engine::GameObject::Create("Car")->AddComponent<engine::MeshRenderer>();
    auto* van = engine::GameObject::Create("Van")->AddComponent<engine::MeshRenderer>();
    car->SetSharedMaterial(paint);
    van->SetSharedMaterial(paint);
    const Color black(0, 0, 0, 1);
    const Color white(1, 1, 1, 1);

    std::vector<Color> colours;
    const auto collect = [&colours](Color colour) { colours.push_back(colour); };
    // The car gets a material of its own for the tween. Painting the shared one would have
    // coloured the van too.
    Run(CoroutineUtils::LerpRendererColour(car, black, white, 1.0f, Type::LINEAR, collect, Finished()));
    EXPECT_EQ(car->material()->color(), white);
    EXPECT_EQ(paint->color(), Color());  // the shared material is not touched
    // As with the float tweens, the step that reaches the duration exactly is followed by one
    // more, so four quarter steps make five writes.
    ASSERT_EQ(colours.size(), 5u);
    EXPECT_EQ(colours[0], (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(m_finishedAt, 6);

    // A material tween keeps its material alive.
    Run(CoroutineUtils::LerpMaterialColour(std::make_shared<engine::Material>("Fresh"), black, white, 1.0f), 2);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

TEST_F(CoroutineUtilsTest, MaterialAlphaTweensKeepTheColourOfTheCallAndARendererLooksItsMaterialUpEachStep) {
    const auto glass = std::make_shared<engine::Material>("Glass");
    glass->SetColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
    std::vector<float> alphas;
    auto fade = CoroutineUtils::LerpAlpha(glass, 1.0f, 0.0f, 1.0f, {}, Collect(alphas));
    glass->SetColor(Color(0, 0, 0, 1));
    Run(std::move(fade), 0);
    EXPECT_EQ(glass->color(), (Color{1.0f, 0.5f, 0.25f, 0.75f}));
    ExpectValues(alphas, {0.75f});

    auto* window = engine::GameObject::Create("Window")->AddComponent<engine::MeshRenderer>();
    window->SetSharedMaterial(glass);
    // The window's own material, held here so it can still be checked after it has been replaced.
    const std::shared_ptr<engine::Material> own = window->material();
    Run(CoroutineUtils::LerpAlpha(window, 0.0f, 1.0f, 1.0f), 1);
    EXPECT_EQ(own->color(), (Color{1.0f, 0.5f, 0.25f, 0.5f}));
    const auto tinted = std::make_shared<engine::Material>("Tinted");
    // Swapped after two steps, at alpha 0.5. The third step has to find the new material and write
    // the colour read at the call with alpha 0.75, while the old material stays at 0.5.
    window->SetMaterial(tinted);
    RunAdvances(1);
    EXPECT_EQ(window->material()->color(), (Color{1.0f, 0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(own->color().a, 0.5f);
}

TEST_F(CoroutineUtilsTest, MaterialTweensWithoutAMaterialAreRefused) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::MeshRenderer>();
    // These calls throw at once, though the routines they would return are not started, so the
    // caller sees the mistake directly and not as a logged error later. A renderer without a
    // material is an invalid operation, and a null material is a null argument.
    EXPECT_THROW((void)CoroutineUtils::LerpRendererColour(bare, {}, {}, 1.0f, Type::LINEAR),
                 ZRCore::InvalidOperationException);
    EXPECT_THROW((void)CoroutineUtils::LerpAlpha(bare, 0.0f, 1.0f, 1.0f), ZRCore::InvalidOperationException);
    EXPECT_THROW((void)CoroutineUtils::LerpMaterialColour(nullptr, {}, {}, 1.0f), ZRCore::ArgumentNullException);
    EXPECT_THROW((void)CoroutineUtils::LerpAlpha(std::shared_ptr<engine::Material>(), 0.0f, 1.0f, 1.0f),
                 ZRCore::ArgumentNullException);

    // A renderer that loses its material while it fades ends the tween with one error.
    auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<engine::MeshRenderer>();
    lamp->SetSharedMaterial(std::make_shared<engine::Material>("Bulb"));
    Run(CoroutineUtils::LerpAlpha(lamp, 0.0f, 1.0f, 1.0f, {}, {}, Finished()), 1);
    // Takes the material away after the start and one frame, so the check made at the call has
    // already passed and the loss can only be noticed by a later step.
    lamp->SetSharedMaterials({});
    RunAdvances(5);
    EXPECT_EQ(m_finishedAt, 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 1);
}

}  // namespace
