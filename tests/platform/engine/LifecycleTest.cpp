// The order of lifecycle calls within a frame and across frames.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// Behaviours, routines and the render hook all append here, which makes their order relative to
// each other comparable. Clear it before the stretch to be measured.
std::vector<std::string> s_calls;

class Recorder : public MonoBehaviour {
protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // The object's name goes in front, so calls from two recorders can be told apart, as in
    // "p.Awake" and "k.Awake".
    void Record(const char* call) { s_calls.push_back(name() + "." + call); }
};

// Records one of each kind of routine wait around the behaviour callbacks.
class RoutineRecorder : public MonoBehaviour {
protected:
    void Start() override {
        StartCoroutine(WaitFrame());
        StartCoroutine(WaitFixed());
        StartCoroutine(WaitEnd());
    }

private:
    // Three rounds outlast the two frames the test runs, so every routine is still waiting when
    // the second frame is measured.
    static constexpr int kRounds = 3;
    Routine WaitFrame() {
        for (int i = 0; i < kRounds; ++i) {
            co_await NextFrame{};
            s_calls.push_back("routine.NextFrame");
        }
    }
    Routine WaitFixed() {
        for (int i = 0; i < kRounds; ++i) {
            co_await WaitForFixedUpdate{};
            s_calls.push_back("routine.FixedUpdate");
        }
    }
    Routine WaitEnd() {
        for (int i = 0; i < kRounds; ++i) {
            co_await WaitForEndOfFrame{};
            s_calls.push_back("routine.EndOfFrame");
        }
    }
};

class LifecycleTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives each test, so entries from an earlier one have to go.
        s_calls.clear();
        // One fixed step per frame keeps the expected sequences exact.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
};

struct Case {
    const char* title;
    std::function<void()> act;  // runs before the frames
    // With 0 frames, the expected calls are those that act itself set off directly.
    int frames;
    std::vector<std::string> expected;
};

TEST_F(LifecycleTest, CallsFollowTheFrameOrder) {
    const std::vector<Case> cases = {
        {"added to an active object: wakes at once, starts in the next frame",
         [] { GameObject::Create("a")->AddComponent<Recorder>(); },
         1,
         {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"added to an inactive object: nothing until activation",
         [] {
             // The object is deactivated before the component is added; the other way round, Awake
             // and OnEnable would be recorded at once.
             auto* object = GameObject::Create("b");
             object->SetActive(false);
             object->AddComponent<Recorder>();
         },
         1,
         {}},
        {"disabled at once: never starts",
         [] { GameObject::Create("c")->AddComponent<Recorder>()->SetEnabled(false); },
         1,
         {"c.Awake", "c.OnEnable", "c.OnDisable"}},
        {"destroyed: disable and destroy at the end of the frame, after LateUpdate",
         [] {
             // Destroy is called before the first frame, yet the object still goes through that
             // whole frame. The second frame shows that nothing is called afterwards.
             auto* object = GameObject::Create("d");
             object->AddComponent<Recorder>();
             Object::Destroy(object);
         },
         2,
         {"d.Awake", "d.OnEnable", "d.Start", "d.FixedUpdate", "d.Update", "d.LateUpdate", "d.OnDisable",
          "d.OnDestroy"}},
        {"a child's calls follow its parent's when the parent activates",
         [] {
             // The child is never deactivated itself; its parent holds it back. Both components
             // are added while the parent is inactive, so all four calls come from the last line,
             // with the parent's pair complete before the child's begins.
             auto* parent = GameObject::Create("p");
             parent->SetActive(false);
             auto* child = GameObject::Create("k");
             child->transform()->SetParent(parent->transform());
             parent->AddComponent<Recorder>();
             child->AddComponent<Recorder>();
             parent->SetActive(true);
         },
         0,
         {"p.Awake", "p.OnEnable", "k.Awake", "k.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The restart keeps objects of one case out of the next. The list is cleared after it, so
        // calls made while stopping do not count, and the fixed step is set again so the case does
        // not depend on the value surviving the restart.
        Engine::Stop();
        Engine::Start();
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        s_calls.clear();
        c.act();
        RunFrames(c.frames);
        EXPECT_EQ(s_calls, c.expected);
    }
}

TEST_F(LifecycleTest, RoutinesAndTheRenderHookRunAtTheirPlaceInTheFrame) {
    GameObject::Create("r")->AddComponent<RoutineRecorder>();
    GameObject::Create("a")->AddComponent<Recorder>();
    // Held in a local so that the hook stays subscribed through both frames.
    const ZRCore::Subscription render = Engine::render().Subscribe([] { s_calls.push_back("render"); });
    RunFrames(1);  // Start runs and each routine reaches its first wait
    s_calls.clear();
    RunFrames(1);
    // Each kind of wait resumes after the behaviour callback of its own phase: the fixed wait
    // after FixedUpdate, NextFrame between Update and LateUpdate, and the end of frame after
    // rendering.
    const std::vector<std::string> expected = {"a.FixedUpdate", "routine.FixedUpdate", "a.Update", "routine.NextFrame",
                                               "a.LateUpdate",  "render",              "routine.EndOfFrame"};
    EXPECT_EQ(s_calls, expected);
}

// The fault is logged as callback and object, "Update of 'faulty'", and the other object still
// gets its Update in that same frame.
TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    class Faulty : public MonoBehaviour {
    protected:
        void Update() override { throw std::runtime_error("broken wheel"); }
    };
    GameObject::Create("faulty")->AddComponent<Faulty>();
    GameObject::Create("after")->AddComponent<Recorder>();
    RunFrames(1);
    EXPECT_TRUE(m_log.Contains("broken wheel"));
    EXPECT_TRUE(m_log.Contains("Update of 'faulty'"));
    EXPECT_NE(std::find(s_calls.begin(), s_calls.end(), "after.Update"), s_calls.end());
}

// Each word is expected exactly once although two listeners exist, which shows that the inactive
// object is passed over. "quit" comes from Engine::Stop, so the comparison has to follow it.
TEST_F(LifecycleTest, FocusPauseAndQuitReachEveryActiveBehaviour) {
    struct Listener : MonoBehaviour {
        std::vector<std::string>* calls = &s_calls;
        void OnApplicationFocus(bool focus) override { calls->push_back(focus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { calls->push_back("quit"); }
    };
    GameObject::Create("on")->AddComponent<Listener>();
    auto* off = GameObject::Create("off");
    off->AddComponent<Listener>();
    // Deactivated only after the listener was added, so it is a component that has already woken
    // and is still left out.
    off->SetActive(false);
    Engine::SetFocus(false);
    Engine::SetPause(true);
    Engine::SetPause(false);
    Engine::SetFocus(true);
    Engine::Stop();
    EXPECT_EQ(s_calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    Engine::Start();  // the fixture stops it again
}

// Comparing after each of three frames catches a real time that lags unscaledTime by a frame. The
// check above zero rules out both clocks agreeing merely because they stand still.
TEST_F(LifecycleTest, RealTimeCountsTheFrameThatIsRunning) {
    for (int frame = 1; frame <= 3; ++frame) {
        RunFrames(1);
        EXPECT_GT(Time::realtimeSinceStartup(), 0.0f);
        EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), Time::unscaledTime()) << "frame " << frame;
    }
}

}  // namespace
