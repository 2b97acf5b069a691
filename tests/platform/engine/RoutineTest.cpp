// Routines: waits in scaled and real time, nesting, and stopping.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// Each routine notes its progress in steps, so a test can read the order in which code ran. The
// routines are members and write through this, so the runner has to be alive whenever one resumes.
class Runner : public MonoBehaviour {
public:
    std::vector<std::string> steps;

    Routine Scaled(float seconds) {
        co_await WaitForSeconds{seconds};
        steps.push_back("scaled");
    }
    Routine Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        steps.push_back("realtime");
    }
    Routine Inner() {
        steps.push_back("inner start");
        co_await NextFrame{};
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        co_await Inner();
        steps.push_back("outer end");
    }
    // The wait puts the throw in a later frame, when the routine is resumed, and not inside the
    // StartCoroutine call.
    Routine Throwing() {
        co_await NextFrame{};
        throw std::runtime_error("flat tyre");
    }
    Routine Catching() {
        try {
            // What the awaited routine throws comes out of the co_await, so an ordinary try block
            // catches it.
            co_await Throwing();
        } catch (const std::runtime_error& e) {
            steps.push_back(std::string("caught ") + e.what());
        }
    }
    // Only the pointer is kept, so the caller's bool has to outlive the wait.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    // Taken by value, so the routine's frame owns a share while it waits. The predicate is given a
    // name first because WaitUntil does not accept such a capture in a temporary.
    Routine UntilShared(std::shared_ptr<bool> flag) {
        const auto ready = [flag] { return *flag; };
        co_await WaitUntil{ready};
        steps.push_back("until shared");
    }
    Routine TwoSteps() {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("second");
    }
};

class RoutineTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first so that the engine is ready before an object is created in
        // it.
        EngineTest::SetUp();
        m_runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
    Runner* m_runner = nullptr;
};

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    Time::SetTimeScale(0.0f);
    m_runner->StartCoroutine(m_runner->Scaled(0.5f));
    m_runner->StartCoroutine(m_runner->Realtime(0.5f));
    // A full second passes in real time, while scaled time does not advance at all and the scaled
    // wait still has its whole 0.5 s to go.
    RunFor(1.0f);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"realtime"});
    Time::SetTimeScale(1.0f);
    // 0.4 s of scaled time is not yet enough; the 0.2 s below makes it 0.6 s.
    RunFor(0.4f);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"realtime"});
    RunFor(0.2f);
    EXPECT_EQ(m_runner->steps, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(RoutineTest, AWaitOfOneSecondEndsInTheFrameThatReachesIt) {
    m_runner->StartCoroutine(m_runner->Scaled(1.0f));
    // The wait must end in the sixtieth frame exactly. If the summed frame times fell a hair short
    // of 1, it would slip to the sixty-first.
    RunFrames(59);
    EXPECT_TRUE(m_runner->steps.empty());
    RunFrames(1);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"scaled"});
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheCallerContinuesWhenItEnds) {
    m_runner->StartCoroutine(m_runner->Outer());
    // No frame has run yet: StartCoroutine carries on through the nested routine up to the first
    // wait.
    EXPECT_EQ(m_runner->steps, (std::vector<std::string>{"outer start", "inner start"}));
    // The frame that ends the inner routine also continues the outer one; returning to the caller
    // costs no extra frame.
    RunFrames(1);
    EXPECT_EQ(m_runner->steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, AnExceptionReachesTheCallerOrIsLoggedAtTheTop) {
    m_runner->StartCoroutine(m_runner->Catching());
    m_runner->StartCoroutine(m_runner->Throwing());
    RunFrames(2);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"caught flat tyre"});
    // Two routines threw, but only the one with nobody awaiting it is logged, with the name of its
    // object.
    EXPECT_EQ(m_log.Count(LogType::Exception), 1);
    EXPECT_TRUE(m_log.Contains("routine of 'runner'"));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    bool ready = false;
    m_runner->StartCoroutine(m_runner->Until(&ready));
    RunFrames(3);
    EXPECT_TRUE(m_runner->steps.empty());
    ready = true;
    RunFrames(1);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"until"});
}

// A temporary predicate holding a shared_ptr would be destroyed twice by the compiler; it is
// refused, and the named form releases what it captured exactly once.
static_assert(!std::is_constructible_v<WaitUntil, decltype([flag = std::make_shared<bool>()] { return *flag; })>);
// A captured raw pointer needs no destructor, so this temporary is accepted. Until passes its
// predicate in this form.
static_assert(std::is_constructible_v<WaitUntil, decltype([flag = static_cast<bool*>(nullptr)] { return *flag; })>);

TEST_F(RoutineTest, ANamedPredicateReleasesItsCapturesOnce) {
    auto ready = std::make_shared<bool>(false);
    m_runner->StartCoroutine(m_runner->UntilShared(ready));
    RunFrames(2);
    *ready = true;
    RunFrames(2);
    EXPECT_EQ(m_runner->steps.back(), "until shared");
    // Only the test's own pointer is left. The parameter and the copies captured by the predicate
    // must all be gone; a count above 1 would mean that one of them was kept.
    EXPECT_EQ(ready.use_count(), 1);
}

TEST_F(RoutineTest, StoppedRoutinesNeverRunTheRest) {
    // Pairs a name for the failure trace with a way of stopping. Lambdas without captures convert
    // to the plain function pointer.
    struct Stop {
        const char* title;
        void (*stop)(Runner&, const Coroutine&);
    };
    const Stop stops[] = {
        {"StopCoroutine", [](Runner& r, const Coroutine& c) { r.StopCoroutine(c); }},
        {"StopAllCoroutines", [](Runner& r, const Coroutine&) { r.StopAllCoroutines(); }},
        {"behaviour disabled", [](Runner& r, const Coroutine&) { r.SetEnabled(false); }},
        {"object deactivated", [](Runner& r, const Coroutine&) { r.gameObject()->SetActive(false); }},
        {"object destroyed", [](Runner& r, const Coroutine&) { Object::Destroy(r.gameObject()); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.title);
        // Each case gets a runner of its own, since the stopping leaves it disabled, inactive or
        // destroyed.
        auto* runner = GameObject::Create("stopped")->AddComponent<Runner>();
        // The last case destroys the runner, so its steps may be read only while this reference
        // holds.
        const Ref<Runner> alive(runner);
        const Coroutine started = runner->StartCoroutine(runner->TwoSteps());
        stop.stop(*runner, started);
        RunFrames(2);
        if (alive) {
            EXPECT_EQ(runner->steps, std::vector<std::string>{"first"});
            // Switching the behaviour and its object back on must not revive a routine that was
            // stopped by switching them off.
            runner->SetEnabled(true);
            runner->gameObject()->SetActive(true);
            RunFrames(2);
            EXPECT_EQ(runner->steps, std::vector<std::string>{"first"});
        }
    }
}

TEST_F(RoutineTest, ObjectDestroyedWhileItsRoutineWaitsEndsTheRoutine) {
    // Its destructor reports through a pointer to a bool outside the routine, which is how the
    // test learns that the routine's locals were destroyed.
    struct Probe {
        bool* destroyed;
        ~Probe() { *destroyed = true; }
    };
    struct Holder : MonoBehaviour {
        bool resumed = false;
        // Static, and given pointers to the test's own variables, so that the results can still be
        // read once the holder is gone.
        static Routine Hold(bool* resumed, bool* localDestroyed) {
            Probe probe{localDestroyed};
            co_await WaitForSeconds{10.0f};
            *resumed = true;
        }
    };
    bool resumed = false;
    bool localDestroyed = false;
    auto* holder = GameObject::Create("holder")->AddComponent<Holder>();
    holder->StartCoroutine(Holder::Hold(&resumed, &localDestroyed));
    RunFrames(1);
    Object::Destroy(holder->gameObject());
    RunFrames(1);
    EXPECT_TRUE(localDestroyed);  // the frame was freed, running its locals' destructors
    // 11 s is more than the 10 s wait, so a routine that was still queued would have resumed by
    // now.
    RunFor(11.0f);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, AWaitBegunInUpdateLastsUntilTheNextFrame) {
    struct StartsInUpdate : Runner {
        int resumedInFrame = 0;
        int startedInFrame = 0;
        Routine Record() {
            co_await NextFrame{};
            resumedInFrame = Time::frameCount();
        }
        void Update() override {
            // Zero means not started yet, which limits the routine to a single start over the
            // three frames.
            if (startedInFrame == 0) {
                startedInFrame = Time::frameCount();
                StartCoroutine(Record());
            }
        }
    };
    auto* runner = GameObject::Create("updater")->AddComponent<StartsInUpdate>();
    RunFrames(3);
    ASSERT_EQ(runner->startedInFrame, 1);
    // Routines are stepped after Update within a frame. A wait begun in frame 1 must not be ended
    // by the step of that same frame, so it resumes in frame 2.
    EXPECT_EQ(runner->resumedInFrame, 2);
}

TEST_F(RoutineTest, ARoutineWithoutWaitsRunsToItsEndAtOnce) {
    struct Immediate : Runner {
        // The co_return is what makes this a coroutine, as there is no wait in it.
        static Routine NoWait(std::vector<std::string>* steps) {
            steps->push_back("done");
            co_return;
        }
    };
    const Coroutine started = m_runner->StartCoroutine(Immediate::NoWait(&m_runner->steps));
    // The handle counts as valid even though the routine had already ended when StartCoroutine
    // returned.
    EXPECT_TRUE(started.IsValid());
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"done"});
    m_runner->StopCoroutine(started);  // stopping an ended routine is harmless
    RunFrames(1);
}

TEST_F(RoutineTest, ARoutineStoppedDuringTheFrameItIsDueInNeverResumes) {
    // Its Update runs before the frame's routine step, in which the other routine is due.
    struct Stopper : MonoBehaviour {
        Runner* target = nullptr;
        Coroutine routine;
        void Update() override {
            if (target) target->StopCoroutine(routine);
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
    RunFrames(1);  // the stopper has started
    // Set only now, so that the stopper's Update is already running each frame when the routine
    // starts and gets its turn before the routine is due.
    stopper->target = m_runner;
    stopper->routine = m_runner->StartCoroutine(m_runner->TwoSteps());
    RunFor(1.0f);
    EXPECT_EQ(m_runner->steps, std::vector<std::string>{"first"});
}

TEST_F(RoutineTest, StoppingOneBehavioursRoutinesLeavesTheOthersRunning) {
    auto* other = GameObject::Create("other")->AddComponent<Runner>();
    const Coroutine stopped = m_runner->StartCoroutine(m_runner->TwoSteps());
    m_runner->StartCoroutine(m_runner->Scaled(0.5f));
    other->StartCoroutine(other->TwoSteps());
    other->StartCoroutine(other->Scaled(0.5f));
    m_runner->StopCoroutine(stopped);
    other->StopCoroutine(stopped);  // another behaviour's handle stops nothing here
    RunFor(1.0f);
    // The stopped routine leaves only "first" behind, while the same runner's timed wait goes on
    // and the other runner completes both of its routines.
    EXPECT_EQ(m_runner->steps, (std::vector<std::string>{"first", "scaled"}));
    EXPECT_EQ(other->steps, (std::vector<std::string>{"first", "second", "scaled"}));

    m_runner->StartCoroutine(m_runner->Scaled(0.5f));
    other->StartCoroutine(other->Scaled(0.5f));
    m_runner->StopAllCoroutines();
    RunFor(1.0f);
    // The new wait was dropped, so the count stays at 2; the other runner goes from 3 steps to 4.
    EXPECT_EQ(m_runner->steps.size(), 2u);
    EXPECT_EQ(other->steps.back(), "scaled");
    EXPECT_EQ(other->steps.size(), 4u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    m_runner->gameObject()->SetActive(false);
    // Calling TwoSteps only creates the routine. Its body begins when StartCoroutine runs it, so
    // after a refusal not even "first" is recorded.
    const Coroutine refused = m_runner->StartCoroutine(m_runner->TwoSteps());
    EXPECT_FALSE(refused.IsValid());
    EXPECT_TRUE(m_runner->steps.empty());
    EXPECT_TRUE(m_log.Contains("inactive"));
}

}  // namespace
