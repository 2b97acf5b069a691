// Scenarios of scenes laid end to end: where each root goes, and what unloading takes away.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Levels/SceneHandler.h"
#include "kit/Levels/SceneRoot.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Vector3;
using ZRGameplay::SceneHandler;
using ZRGameplay::SceneRoot;

// A scene whose root starts, ends and faces as authored, in its own axes.
struct RootScene {
    std::string name;
    // Start and end are offsets from the root, not from each other: Corner runs from z -2 to z 10,
    // so it covers 12 along z.
    Vector3 start;
    Vector3 end;
    // Direction in which the next root should face, in this root's own axes. Its length carries no
    // meaning, and zero gives no direction, so the root after it faces the world's forward axis.
    Vector3 endForward;
};

const std::vector<RootScene> kRootScenes = {
    {"Straight", {0, 0, 0}, {0, 0, 10}, {0, 0, 1}},
    {"Corner", {0, 0, -2}, {10, 0, 10}, {2, 0, 0}},  // ends facing right; the direction is normalised
    {"DeadEnd", {0, 0, -2}, {0, 0, 4}, {0, 0, 0}},   // ends facing nowhere
};

// Compares each axis with an absolute tolerance, because turning an offset by a quaternion leaves
// small rounding errors. The checks are non-fatal, so every axis that is off gets reported.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << what << ", axis " << axis;
}

class SceneHandlerTest : public zrtest::EngineTest {
protected:
    // Builders have to be registered before a scene is loaded by name, and the handler exists only
    // once Base has been built, so Instance is read after the frame.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneRegistry::Register("Base",
                                        [] { engine::GameObject::Create("World")->AddComponent<SceneHandler>(); });
        for (const RootScene& scene : kRootScenes) {
            engine::SceneRegistry::Register(scene.name, [scene] {
                // The points are set after the component is added, so the positions expected below
                // hold only if the handler reads them once the builder has got that far.
                auto* root = engine::GameObject::Create(scene.name + " root")->AddComponent<SceneRoot>();
                root->SetStartPoint(scene.start);
                root->SetEndPoint(scene.end);
                root->SetEndPointForward(scene.endForward);
            });
        }
        // Has no SceneRoot, so a scenario made of it records no roots.
        engine::SceneRegistry::Register("Bare", [] { engine::GameObject::Create("Bare content"); });
        engine::SceneManager::LoadScene("Base");
        RunFrames(1);
        m_handler = SceneHandler::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences a null
        // handler.
        ASSERT_NE(m_handler, nullptr);
    }

    // Loads the scenario and runs the frame in which it reports.
    void Load(const std::string& key, const std::vector<std::string>& scenes, bool resetPosition = false,
              bool keepSamePos = false) {
        // The callback holds a reference to this local, so it has to fire within the frame run
        // below. The check for 0 shows that LoadScenario does not report synchronously, the check
        // for 1 that it reports once.
        int reported = 0;
        const auto report = [&reported] { ++reported; };
        m_handler->LoadScenario(key, scenes, report, resetPosition, keepSamePos);
        EXPECT_EQ(reported, 0);
        RunFrames(1);
        EXPECT_EQ(reported, 1) << key;
    }

    // Throws KeyNotFoundException when no root is recorded under the key. The reference is to the
    // root component itself, so it dangles once the scenario is unloaded.
    [[nodiscard]] SceneRoot& Root(const std::string& key, std::size_t index) const {
        return *m_handler->GetAllRootsForScenario(key).at(index);
    }

    [[nodiscard]] static bool IsLoaded(const std::string& scene) {
        return engine::SceneManager::GetSceneByName(scene).IsValid();
    }

    // Borrowed from the World object in Base, which must stay loaded while a test uses this
    // pointer. Scenes loaded directly through the scene manager therefore have to be additive.
    SceneHandler* m_handler = nullptr;
};

struct ChainCase {
    const char* name;
    bool useOrientation;
    // Per root of the scenario Straight, Corner, Corner, DeadEnd, Straight.
    std::vector<Vector3> positions;
    // One entry per root, like positions. The test checks only the length of positions, so both
    // lists must be kept equally long.
    std::vector<Vector3> forwards;
    // World end of the last root: in the turned chain, Straight at z 6 ends at z 16.
    Vector3 nextPosition;
};

// Found by gtest through argument-dependent lookup, so it has to stay in the namespace of
// ChainCase. Without it, a failure would print the raw bytes of the case.
void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class SceneHandlerChainTest : public SceneHandlerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(SceneHandlerChainTest, EachRootStartsWhereThePreviousOneEnded) {
    const ChainCase& c = GetParam();
    // Must come before the load, since roots are placed while the scenario loads.
    m_handler->SetUseOrientation(c.useOrientation);
    Load("run", {"Straight", "Corner", "Corner", "DeadEnd", "Straight"});

    const auto roots = m_handler->GetAllRootsForScenario("run");
    // Fatal, because the loop uses the same index for the expected lists.
    ASSERT_EQ(roots.size(), c.positions.size());
    for (std::size_t i = 0; i < roots.size(); ++i) {
        ExpectNear(roots[i]->transform()->position(), c.positions[i], "position of root " + std::to_string(i));
        ExpectNear(roots[i]->transform()->forward(), c.forwards[i], "forward of root " + std::to_string(i));
        if (i > 0) {
            // StartPoint and EndPoint are already turned with the root, so adding the position
            // gives world points. For the turned second corner, (12, 0, 22) + (-2, 0, 0) = (10, 0,
            // 22), which is where the first corner at (0, 0, 12) ends.
            ExpectNear(roots[i]->transform()->position() + roots[i]->StartPoint(),
                       roots[i - 1]->transform()->position() + roots[i - 1]->EndPoint(), "joint " + std::to_string(i));
        }
    }
    ExpectNear(m_handler->PositionForNextRoot(), c.nextPosition, "next position");
    // Once the scenario has reported, the next scenario's first root faces the world's forward axis.
    ExpectNear(m_handler->OrientationForNextRoot(), {0, 0, 0}, "next direction");
}

// Defined ahead of kChains, which copies these values during its own initialisation; within one
// source file that runs in order of definition.
const Vector3 kAhead{0, 0, 1}, kRight{1, 0, 0}, kBack{0, 0, -1};

// Turned: the second corner faces right, the dead end back; after it the root faces ahead again.
const std::vector<ChainCase> kChains = {
    {"Turned",
     true,
     {{0, 0, 0}, {0, 0, 12}, {12, 0, 22}, {22, 0, 10}, {22, 0, 6}},
     {kAhead, kAhead, kRight, kBack, kAhead},
     {22, 0, 16}},
    {"Unturned",
     false,
     {{0, 0, 0}, {0, 0, 12}, {10, 0, 24}, {20, 0, 36}, {20, 0, 40}},
     {kAhead, kAhead, kAhead, kAhead, kAhead},
     {20, 0, 50}},
};
// The case name becomes part of the test name, so it must be unique in the suite and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Orientation, SceneHandlerChainTest, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    const char* name;
    bool resetPosition;
    bool keepSamePos;
    // Includes the scene start offset, while lastStart is the scenario's start before the offset
    // is added.
    Vector3 rootPosition;
    Vector3 lastStart;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class SceneHandlerPositionTest : public SceneHandlerTest, public ::testing::WithParamInterface<PositionCase> {};

// A from the origin, A2 after it, then B with the flags: every scenario start adds the offset.
TEST_P(SceneHandlerPositionTest, TheFlagsChooseWhereTheScenarioStarts) {
    const PositionCase& c = GetParam();
    m_handler->SetSceneStartOffset({0, 0, 5});
    // A starts at the origin, so its root stands at z 5 and ends at z 15. A2 starts there, stands
    // at 15 + 5 = 20 and ends at z 30.
    Load("A", {"Straight"}, true, false);
    ExpectNear(Root("A", 0).transform()->position(), {0, 0, 5}, "A");
    Load("A2", {"Straight"});
    ExpectNear(Root("A2", 0).transform()->position(), {0, 0, 20}, "A2");
    ExpectNear(m_handler->LastScenarioStartlPosition(), {0, 0, 15}, "A2's start");

    Load("B", {"Straight"}, c.resetPosition, c.keepSamePos);
    ExpectNear(Root("B", 0).transform()->position(), c.rootPosition, "B");
    ExpectNear(m_handler->LastScenarioStartlPosition(), c.lastStart, "last start");
}

// B's root is its start plus 5 along z. Continuing starts at A2's end, 30, and gives 35; resetting
// starts at 0 and gives 5; keeping reuses A2's start, 15, and gives 20.
const std::vector<PositionCase> kPositions = {
    {"ContinuesAfterTheLastRoot", false, false, {0, 0, 35}, {0, 0, 30}},
    {"ResetsToTheOrigin", true, false, {0, 0, 5}, {0, 0, 0}},
    {"KeepsTheLastStart", false, true, {0, 0, 20}, {0, 0, 15}},
    {"KeepingWinsOverResetting", true, true, {0, 0, 20}, {0, 0, 15}},
};
INSTANTIATE_TEST_SUITE_P(Flags, SceneHandlerPositionTest, ::testing::ValuesIn(kPositions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneHandlerTest, UnloadingAKeyTakesOnlyItsRootsAndScenesAndCallsBackAFrameLater) {
    Load("A", {"Straight", "DeadEnd"});
    Load("B", {"Corner"});
    // A Ref tests false once its object is destroyed, so it can still be asked after the unload,
    // when a plain reference could not.
    const engine::Ref<SceneRoot> aRoot = &Root("A", 0);
    const engine::Ref<SceneRoot> bRoot = &Root("B", 0);

    int unloaded = 0;
    m_handler->UnloadScenario("A", [&unloaded] { ++unloaded; });
    // The key is dropped at once, while the callback waits for the next frame.
    EXPECT_THROW((void)m_handler->GetAllRootsForScenario("A"), ZRCore::KeyNotFoundException);
    EXPECT_EQ(unloaded, 0);
    RunFrames(1);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(aRoot);
    EXPECT_FALSE(IsLoaded("Straight"));
    EXPECT_FALSE(IsLoaded("DeadEnd"));
    EXPECT_TRUE(bRoot);
    EXPECT_TRUE(IsLoaded("Corner"));
    EXPECT_EQ(m_handler->GetAllRootsForScenario("B").size(), 1u);

    m_handler->UnloadAll([&unloaded] { ++unloaded; });
    RunFrames(1);
    EXPECT_EQ(unloaded, 2);
    EXPECT_FALSE(bRoot);
    EXPECT_FALSE(IsLoaded("Corner"));
    EXPECT_THROW((void)m_handler->GetAllRootsForScenario("B"), ZRCore::KeyNotFoundException);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(SceneHandlerTest, AScenarioWhoseScenesRegisteredNoRootStillUnloadsThem) {
    Load("bare", {"Bare"});
    EXPECT_TRUE(IsLoaded("Bare"));
    // The key has no root list although its scene is loaded, so the unload below cannot depend on
    // finding roots.
    EXPECT_THROW((void)m_handler->GetAllRootsForScenario("bare"), ZRCore::KeyNotFoundException);

    int unloaded = 0;
    m_handler->UnloadScenario("bare", [&unloaded] { ++unloaded; });
    RunFrames(1);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(IsLoaded("Bare"));
}

TEST_F(SceneHandlerTest, ARootDestroyedByOtherMeansDoesNotStopItsScenesUnloading) {
    Load("A", {"Straight", "Corner"});
    // Leaves the handler with a record of a root that no longer exists. Unloading has to get past
    // it without an exception, and has to accept a null callback as well.
    engine::Object::DestroyImmediate(Root("A", 0).gameObject());

    m_handler->UnloadScenario("A", nullptr);
    RunFrames(1);
    EXPECT_FALSE(IsLoaded("Straight"));
    EXPECT_FALSE(IsLoaded("Corner"));
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

TEST_F(SceneHandlerTest, ARootThatWakesOutsideAnyScenarioIsPlacedButRecordedUnderNone) {
    (void)engine::SceneManager::LoadSceneAsync("Straight", engine::LoadSceneMode::Additive);
    RunFrames(1);
    // The stray root is placed at the origin and still moves the chain on by its length of 10. A's
    // corner then stands at 10 + 2 = 12, and A lists one root, so the stray one was not added to
    // it.
    ExpectNear(m_handler->PositionForNextRoot(), {0, 0, 10}, "after the stray root");
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);

    Load("A", {"Corner"});
    EXPECT_EQ(m_handler->GetAllRootsForScenario("A").size(), 1u);
    ExpectNear(Root("A", 0).transform()->position(), {0, 0, 12}, "A's root");
}

using SceneRootTest = zrtest::EngineTest;

// Authoring in world points ignores the root's rotation, while the placement turns the offsets.
TEST_F(SceneRootTest, EditorPointsAreWorldPositionPlusTheRawOffsetsAndSetThemBack) {
    auto* root = engine::GameObject::Create("Turned root")->AddComponent<SceneRoot>();
    // Position comes first because the editor setters subtract the current one: end (5, 0, 10) is
    // stored as (0, 0, 10), and start (3, 1, 0) as (-2, 1, 0).
    root->transform()->SetPosition({5, 0, 0});
    root->transform()->SetRotation(engine::QuaternionMath::Euler(0, 90, 0));

    root->SetEndPointEditor({5, 0, 10});
    root->SetStartPointEditor({3, 1, 0});
    root->SetEndPointForwardEditor({0, 0, 2});
    ExpectNear(root->EndPointEditor(), {5, 0, 10}, "end, as set");
    ExpectNear(root->StartPointEditor(), {3, 1, 0}, "start, as set");
    ExpectNear(root->EndPointForwardEditor(), {0, 0, 2}, "end direction, raw");
    // A turn of 90 degrees about y takes +z to +x and +x to -z, so the stored (0, 0, 10) becomes
    // (10, 0, 0) and (-2, 1, 0) becomes (0, 1, 2). The direction keeps its length of 2.
    ExpectNear(root->EndPoint(), {10, 0, 0}, "end offset, turned");
    ExpectNear(root->StartPoint(), {0, 1, 2}, "start offset, turned");
    ExpectNear(root->EndPointForward(), {2, 0, 0}, "end direction, turned");

    // The offset is what is stored, so the world point moves along with the root.
    root->transform()->SetPosition({0, 0, 0});
    ExpectNear(root->EndPointEditor(), {0, 0, 10}, "end, after the root moved");
}

}  // namespace
