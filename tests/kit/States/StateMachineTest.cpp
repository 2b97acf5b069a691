// State machine driven by its owner's frame callbacks: the order of a switch inside one update,
// requests that cancel, the fixed step that never switches, and states outside the machine.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/States/StateMachine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "tests/kit/FixedFrameEngineTest.h"

namespace {
using ZRGameplay::StateMachine;

enum class Light { Red, Green, Amber, NUM };

// What a callback saw: its event and the machine's timer (the fixed one for fixed steps).
struct Call {
    std::string event;
    float time;
    friend bool operator==(const Call&, const Call&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
        return out << call.event << " at " << call.time;
    }
};

// Sets Red when it wakes; Green's enter requests Amber, which has no callbacks at all.
class TrafficLight : public engine::MonoBehaviour {
public:
    StateMachine machine{Light::NUM};
    std::vector<Call> calls;
    bool requestGreenFromFixedStep = false;

protected:
    void Awake() override {
        machine.RegisterState(
            Light::Red, [this] { Record("enter Red"); }, [this] { Record("update Red"); },
            [this] { Record("exit Red"); },
            [this] {
                calls.push_back({machine.IsState(Light::Red) ? "fixed Red" : "fixed ?", machine.GetStateTimeFixed()});
                if (requestGreenFromFixedStep) machine.SetState(Light::Green);
            });
        machine.RegisterState(
            Light::Green,
            [this] {
                Record("enter Green");
                machine.SetState(Light::Amber);
            },
            [this] { Record("update Green"); }, [this] { Record("exit Green"); }, {});
        machine.RegisterState(Light::Amber, {}, {}, {}, {});
        machine.SetState(Light::Red);
    }
    void Update() override { machine.Update(); }
    void FixedUpdate() override { machine.FixedUpdate(); }

private:
    void Record(std::string event) { calls.push_back({std::move(event), machine.GetStateTime()}); }
};

// Quarter-second frames with two fixed steps each, so every timer reads exactly.
class StateMachineTest : public zrtest::FixedFrameEngineTest {
protected:
    void SetUp() override {
        FixedFrameEngineTest::SetUp();
        engine::Time::SetFixedDeltaTime(0.125f);
        m_light = engine::GameObject::Create("Light")->AddComponent<TrafficLight>();
    }

    // Runs one frame and answers the calls it made.
    std::vector<Call> Frame() {
        m_light->calls.clear();
        RunFrames(1);
        return m_light->calls;
    }

    TrafficLight* m_light = nullptr;
};

TEST_F(StateMachineTest, SwitchesInTheNextUpdateExitingThenEnteringThenResettingTheTimers) {
    EXPECT_EQ(m_light->machine.GetState(), -1);
    EXPECT_FALSE(m_light->machine.IsState(Light::Red));

    // No fixed step runs before the first state is current; the enter sees the frame's time.
    EXPECT_EQ(Frame(), (std::vector<Call>{{"enter Red", 0.25f}, {"update Red", 0.0f}}));
    EXPECT_EQ(m_light->machine.GetLastState(), -1);

    EXPECT_EQ(Frame(), (std::vector<Call>{{"fixed Red", 0.125f}, {"fixed Red", 0.25f}, {"update Red", 0.25f}}));

    m_light->machine.SetState(Light::Green);
    EXPECT_TRUE(m_light->machine.IsState(Light::Red));
    EXPECT_EQ(Frame(), (std::vector<Call>{{"fixed Red", 0.375f},
                                          {"fixed Red", 0.5f},
                                          {"exit Red", 0.5f},
                                          {"enter Green", 0.5f},
                                          {"update Green", 0.0f}}));
    EXPECT_EQ(m_light->machine.GetLastState(), static_cast<int>(Light::Red));

    // Green's enter asked for Amber: it switches one frame later, and Amber calls nothing.
    EXPECT_EQ(Frame(), (std::vector<Call>{{"exit Green", 0.25f}}));
    EXPECT_TRUE(m_light->machine.IsState(Light::Amber));
    EXPECT_EQ(m_light->machine.GetLastState(), static_cast<int>(Light::Green));
}

TEST_F(StateMachineTest, RequestingTheCurrentStateAgainCancelsThePendingSwitch) {
    RunFrames(1);
    m_light->machine.SetState(Light::Green);
    m_light->machine.SetState(Light::Red);
    const auto calls = Frame();
    EXPECT_EQ(calls.back(), (Call{"update Red", 0.25f}));
    EXPECT_EQ(calls.size(), 3u);  // two fixed steps and the update: no exit, no enter
    EXPECT_FLOAT_EQ(m_light->machine.GetStateTimeFixed(), 0.25f);
}

TEST_F(StateMachineTest, FixedStepNeverSwitches) {
    RunFrames(1);
    m_light->requestGreenFromFixedStep = true;
    EXPECT_EQ(Frame(), (std::vector<Call>{{"fixed Red", 0.125f},
                                          {"fixed Red", 0.25f},
                                          {"exit Red", 0.25f},
                                          {"enter Green", 0.25f},
                                          {"update Green", 0.0f}}));
}

TEST_F(StateMachineTest, StatesOutsideTheMachineAreRefused) {
    RunFrames(1);
    StateMachine& machine = m_light->machine;
    machine.SetState(Light::Green);
    for (const Light outside : {static_cast<Light>(-1), Light::NUM}) {
        SCOPED_TRACE(static_cast<int>(outside));
        EXPECT_THROW(machine.RegisterState(outside, {}, {}, {}, {}), ZRCore::IndexOutOfRangeException);
        m_log.Clear();
        machine.SetState(outside);
        EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    }
    // The earlier request stands.
    RunFrames(1);
    EXPECT_TRUE(machine.IsState(Light::Green));

    EXPECT_THROW(StateMachine(-1, false), ZRCore::ArgumentOutOfRangeException);
}

}  // namespace
