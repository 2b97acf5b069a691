// Animator: when requests apply, normalised time, transitions on parameters and exit times,
// cross-fades, standing still when disabled, and controllers from record files.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"

namespace {
using namespace engine;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The time one frame of the fixture takes, from which the expected positions are worked out.
constexpr float FRAME = 1.0f / 60.0f;
// For times summed over many frames. It is well below the 0.008 by which a frame moves a state at
// half pace, so a frame too many or too few still fails.
constexpr float TOLERANCE = 1e-3f;

// Idle loops for a second, Drive plays two seconds once, Honk has no clip, Crawl plays at half speed.
AnimatorController CarController() {
    AnimatorController controller;
    controller.name = "Car";
    // Idle is listed second, so entering it shows that the default is found by name and not taken
    // from the front of the list.
    controller.defaultState = "Idle";
    controller.states = {{.name = "Drive", .length = 2.0f},
                         {.name = "Idle", .length = 1.0f, .loop = true},
                         {.name = "Honk"},
                         {.name = "Crawl", .length = 1.0f, .loop = true, .speed = 0.5f}};
    controller.parameters = {{.name = "Horn", .type = Type::Trigger},
                             {.name = "Moving", .type = Type::Bool},
                             {.name = "Speed", .type = Type::Float},
                             {.name = "Gear", .type = Type::Int}};
    return controller;
}

// Sets no exit time, so the transition depends on its conditions alone. An empty from stands for
// any state.
AnimatorTransition Transition(std::string from, std::string to, std::vector<AnimatorCondition> conditions) {
    return {.from = std::move(from), .to = std::move(to), .conditions = std::move(conditions)};
}

class AnimatorTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_animator = GameObject::Create("car")->AddComponent<Animator>();
        // Subscribed before any controller is assigned, so m_entered also holds the entry into the
        // default state.
        m_subscription =
            m_animator->stateEntered().Subscribe([this](const std::string& state) { m_entered.push_back(state); });
    }

    // Assigns the controller and runs the update that enters its default state.
    void Assign(const AnimatorController& controller) {
        // The animator gets its own copy, so a test may go on changing its local controller.
        // Assigning again starts over in the default state with parameters at their defaults,
        // which the tests that loop over rows rely on.
        m_animator->SetRuntimeAnimatorController(std::make_shared<const AnimatorController>(controller));
        RunFrames(1);
    }

    [[nodiscard]] AnimatorStateInfo Info() const { return m_animator->GetCurrentAnimatorStateInfo(0); }

    Animator* m_animator = nullptr;
    std::vector<std::string> m_entered;
    ZRCore::Subscription m_subscription;
};

TEST_F(AnimatorTest, PlayBecomesCurrentAtTheNextUpdateAndAdvancesFromTheOneAfter) {
    m_animator->SetRuntimeAnimatorController(std::make_shared<const AnimatorController>(CarController()));
    // A hash of 0 stands for no current state.
    EXPECT_EQ(Info().shortNameHash, 0) << "nothing is entered before the first update";
    RunFrames(1);
    EXPECT_TRUE(Info().IsName("Idle")) << "the default state, though not the first";
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f);
    RunFrames(10);

    m_animator->Play("Drive", -1, 0.25f);
    struct Row {
        int frames;  // run since the Play
        const char* state;
        float normalizedTime;
    };
    // The counts run from the Play call. Before a frame Idle is still at 10/60. The first frame
    // enters Drive at 0.25 without moving it, and the second adds 1/60 s over its 2 s, giving
    // about 0.258.
    const Row rows[] = {{0, "Idle", 10 * FRAME}, {1, "Drive", 0.25f}, {2, "Drive", 0.25f + FRAME / 2.0f}};
    int run = 0;
    for (const auto& row : rows) {
        // The rows hold running totals, so only the difference to the previous row is run.
        RunFrames(row.frames - run);
        run = row.frames;
        SCOPED_TRACE(row.frames);
        EXPECT_TRUE(Info().IsName(row.state));
        EXPECT_NEAR(Info().normalizedTime, row.normalizedTime, 1e-5f);
    }
    EXPECT_EQ(m_entered, (std::vector<std::string>{"Idle", "Drive"}));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastTheEndAndAStateWithoutClipAnswersOne) {
    Assign(CarController());
    struct Row {
        const char* state;
        float normalizedTime;  // after 2.5 s
        float length;
        bool loop;
    };
    // After 2.5 s Idle has played its one second two and a half times and is not wrapped back to
    // 0.5. Drive stands at 2.5 / 2, past its end though it does not loop. Crawl moves at half
    // speed, 2.5 * 0.5 / 1.
    for (const Row& row : {Row{"Idle", 2.5f, 1.0f, true}, Row{"Drive", 1.25f, 2.0f, false},
                           Row{"Honk", 1.0f, 0.0f, false}, Row{"Crawl", 1.25f, 1.0f, true}}) {
        SCOPED_TRACE(row.state);
        m_animator->Play(row.state);
        // This frame enters the state at time 0, so the 2.5 s below count from its start.
        RunFrames(1);
        if (row.length == 0.0f) {
            EXPECT_FLOAT_EQ(Info().normalizedTime, 1.0f) << "from the first update";
        }
        RunFor(2.5f);
        EXPECT_NEAR(Info().normalizedTime, row.normalizedTime, TOLERANCE);
        EXPECT_FLOAT_EQ(Info().length, row.length);
        EXPECT_EQ(Info().loop, row.loop);
    }
}

TEST_F(AnimatorTest, SpeedAndUpdateModeScaleTheAdvance) {
    struct Row {
        const char* name;
        const char* state;
        AnimatorUpdateMode mode;
        float timeScale;
        float speed;
        float normalizedTime;  // after 0.5 s
    };
    // Half a second is multiplied by the time scale, unless the mode is unscaled, and by both
    // speeds: Crawl gives 0.5 * 0.5 * 3 = 0.75.
    const Row rows[] = {
        {"scaled", "Idle", AnimatorUpdateMode::Normal, 1.0f, 1.0f, 0.5f},
        {"paused game", "Idle", AnimatorUpdateMode::Normal, 0.0f, 1.0f, 0.0f},
        {"unscaled in a paused game", "Idle", AnimatorUpdateMode::UnscaledTime, 0.0f, 1.0f, 0.5f},
        {"half time scale", "Idle", AnimatorUpdateMode::Normal, 0.5f, 1.0f, 0.25f},
        {"animator speed", "Idle", AnimatorUpdateMode::Normal, 1.0f, 2.0f, 1.0f},
        {"state speed times animator speed", "Crawl", AnimatorUpdateMode::Normal, 1.0f, 3.0f, 0.75f},
    };
    Assign(CarController());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_animator->SetUpdateMode(row.mode);
        m_animator->SetSpeed(row.speed);
        // Idle is often current already, and playing it again has to restart it: the paused row
        // expects 0 after the row before left it at 0.5.
        m_animator->Play(row.state);
        RunFrames(1);
        // Changed only after the frame that enters the state. RunFor counts unscaled time, so it
        // still runs its half second of frames when the scale is 0.
        Time::SetTimeScale(row.timeScale);
        RunFor(0.5f);
        // The scale is global, so it goes back to 1 before the next row.
        Time::SetTimeScale(1.0f);
        EXPECT_NEAR(Info().normalizedTime, row.normalizedTime, TOLERANCE);
    }
}

TEST_F(AnimatorTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
    auto controller = CarController();
    // Honk has no clip and reports a normalised time of 1 at once, so its exit time sends it back
    // to Idle without a condition.
    controller.transitions = {Transition("Idle", "Honk", {{.parameter = "Horn"}}),
                              {.from = "Honk", .to = "Idle", .conditions = {}, .hasExitTime = true}};
    Assign(controller);

    m_animator->SetTrigger("Horn");
    RunFrames(1);
    EXPECT_TRUE(Info().IsName("Honk"));
    RunFrames(10);
    // A trigger that was not consumed would have sent Idle to Honk again within these ten frames.
    EXPECT_EQ(m_entered, (std::vector<std::string>{"Idle", "Honk", "Idle"})) << "back by exit time, not again";

    m_animator->SetTrigger("Horn");
    // Withdraws the trigger before an update has seen it, so no transition may follow.
    m_animator->ResetTrigger("Horn");
    RunFrames(5);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntsMustAllHold) {
    struct Row {
        const char* name;
        std::vector<AnimatorCondition> conditions;
        std::function<void(Animator&)> set;
        bool fires;
    };
    // Leaves the parameters at their defaults, false and 0. With the condition's threshold left
    // out as well, Gear is 0 against 0, so NotEqual does not hold.
    const auto nothing = [](Animator&) {};
    const std::vector<Row> rows = {
        {"bool set", {{.parameter = "Moving"}}, [](Animator& a) { a.SetBool("Moving", true); }, true},
        {"bool unset", {{.parameter = "Moving"}}, nothing, false},
        {"bool not set", {{.parameter = "Moving", .mode = Mode::IfNot}}, nothing, true},
        {"float above",
         {{.parameter = "Speed", .mode = Mode::Greater, .threshold = 10.0f}},
         [](Animator& a) { a.SetFloat("Speed", 10.5f); },
         true},
        {"float at the threshold is not above",
         {{.parameter = "Speed", .mode = Mode::Greater, .threshold = 10.0f}},
         [](Animator& a) { a.SetFloat("Speed", 10.0f); },
         false},
        {"float below",
         {{.parameter = "Speed", .mode = Mode::Less, .threshold = 1.0f}},
         [](Animator& a) { a.SetFloat("Speed", 0.5f); },
         true},
        {"int equal",
         {{.parameter = "Gear", .mode = Mode::Equals, .threshold = 3.0f}},
         [](Animator& a) { a.SetInteger("Gear", 3); },
         true},
        {"int not equal at its default", {{.parameter = "Gear", .mode = Mode::NotEqual}}, nothing, false},
        {"one of two holds",
         {{.parameter = "Moving"}, {.parameter = "Speed", .mode = Mode::Greater, .threshold = 5.0f}},
         [](Animator& a) { a.SetBool("Moving", true); },
         false},
        {"both hold",
         {{.parameter = "Moving"}, {.parameter = "Speed", .mode = Mode::Greater, .threshold = 5.0f}},
         [](Animator& a) {
             a.SetBool("Moving", true);
             a.SetFloat("Speed", 6.0f);
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto controller = CarController();
        controller.transitions = {Transition("Idle", "Drive", row.conditions)};
        // A fresh controller in every row clears what the last one set: "bool unset" would fire if
        // Moving were still true from "bool set".
        Assign(controller);
        row.set(*m_animator);
        RunFrames(1);
        EXPECT_EQ(Info().IsName("Drive"), row.fires);
    }
    // Covers all rows: each setter named a parameter that exists with that type, so a row that
    // does not fire fails on its condition and not on an unknown name.
    EXPECT_EQ(m_log.Count(LogType::Warning), 0);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheNormalizedTime) {
    auto controller = CarController();
    // Half of Drive's two seconds is 1.0 s. The checks fall at 0.9 s, which is 0.45, and at 1.1 s,
    // which is 0.55.
    controller.transitions = {{.from = "Drive", .to = "Idle", .conditions = {}, .hasExitTime = true, .exitTime = 0.5f}};
    Assign(controller);
    m_animator->Play("Drive");
    RunFrames(1);
    RunFor(0.9f);
    EXPECT_TRUE(Info().IsName("Drive"));
    RunFor(0.2f);
    EXPECT_TRUE(Info().IsName("Idle"));
}

TEST_F(AnimatorTest, LoopingStateReachesAnExitTimeBelowOneInEveryLoop) {
    auto controller = CarController();
    auto honk = Transition("Idle", "Drive", {{.parameter = "Horn"}});
    honk.hasExitTime = true;
    // Idle loops every second, so this point comes up at 0.5 s, 1.5 s, 2.5 s and so on.
    honk.exitTime = 0.5f;
    controller.transitions = {honk};
    Assign(controller);
    RunFor(1.2f);
    // At 1.2 s the first chance has passed without the trigger. A plain test for a time above 0.5
    // would leave at once, but the transition has to wait for 1.5, so it is still in Idle at 1.4
    // and gone by 1.6.
    m_animator->SetTrigger("Horn");
    RunFor(0.2f);
    EXPECT_TRUE(Info().IsName("Idle")) << "waits for the exit time of the second loop";
    RunFor(0.2f);
    EXPECT_TRUE(Info().IsName("Drive"));
}

TEST_F(AnimatorTest, CrossFadeReportsTheSourceUntilItsDurationHasPassed) {
    struct Row {
        const char* name;
        std::function<void(Animator&)> start;
        float seconds;
        float startTime;  // where Drive starts, normalised
    };
    // CrossFadeInFixedTime takes seconds, while CrossFade takes a share of the source state's
    // length. Idle lasts one second, so 0.5 is also 0.5 s here.
    const Row rows[] = {
        {"fixed time", [](Animator& a) { a.CrossFadeInFixedTime("Drive", 0.25f); }, 0.25f, 0.0f},
        {"normalised to the one-second Idle", [](Animator& a) { a.CrossFade("Drive", 0.5f); }, 0.5f, 0.0f},
        {"from a quarter of Drive on the base layer", [](Animator& a) { a.CrossFade("Drive", 0.5f, 0, 0.25f); },
         0.5f, 0.25f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Assign(CarController());
        // Drops the entry into Idle that Assign caused, so what follows holds only the fade's own
        // entries.
        m_entered.clear();
        row.start(*m_animator);
        EXPECT_FALSE(m_animator->IsInTransition(0)) << "not before the next update";
        RunFrames(1);
        EXPECT_TRUE(m_animator->IsInTransition(0));
        // Stops 0.05 s before the end of the fade, and the next run ends 0.05 s after it. Up to
        // the end Idle stays the reported state and Drive does not count as entered.
        RunFor(row.seconds - 0.05f);
        EXPECT_TRUE(m_animator->IsInTransition(0));
        EXPECT_TRUE(Info().IsName("Idle"));
        EXPECT_TRUE(m_entered.empty());
        RunFor(0.1f);
        EXPECT_FALSE(m_animator->IsInTransition(0));
        EXPECT_TRUE(Info().IsName("Drive"));
        // Drive plays from the start of the fade, not from its end. In the last row that is 0.25 +
        // 0.55 / 2 = 0.525.
        EXPECT_NEAR(Info().normalizedTime, row.startTime + (row.seconds + 0.05f) / 2.0f, TOLERANCE)
            << "played since the fade began";
        EXPECT_EQ(m_entered, std::vector<std::string>{"Drive"});
    }
}

TEST_F(AnimatorTest, UnknownParameterIsWarnedOncePerNameAndIgnored) {
    Assign(CarController());
    m_animator->SetBool("Siren", true);
    m_animator->SetBool("Siren", true);
    EXPECT_FALSE(m_animator->GetBool("Siren"));
    m_animator->SetFloat("Horn", 1.0f);  // a trigger, not a float
    EXPECT_EQ(m_animator->GetFloat("Horn"), 0.0f);
    // Three calls name 'Siren' and two ask for 'Horn' as a float, which makes one warning for each
    // name. Reading is checked like setting, and a refused read gives false or 0.
    EXPECT_EQ(m_log.Count(LogType::Warning), 2);
    EXPECT_TRUE(m_log.Contains("'Siren'"));
    EXPECT_TRUE(m_log.Contains("no Float parameter 'Horn'"));
}

TEST_F(AnimatorTest, PlayOrCrossFadeOfAnUnknownStateOrLayerChangesNothing) {
    Assign(CarController());
    // No frame runs until all the requests are made, so each later one had the chance to replace
    // this one.
    m_animator->Play("Drive");
    m_animator->Play("Reverse");
    m_animator->Play("Idle", 1);
    m_animator->CrossFade("Idle", 0.5f, 1);
    m_animator->Play("Idle", -1, std::nanf(""));
    m_animator->CrossFade("Idle", 0.5f, -1, std::nanf(""));
    RunFrames(1);
    EXPECT_TRUE(Info().IsName("Drive")) << "the valid request stands";
    EXPECT_EQ(m_log.Count(LogType::Warning), 1);
    // The five refused requests make one warning and four errors between them. The valid Play logs
    // nothing.
    EXPECT_EQ(m_log.Count(LogType::Error), 4);
}

TEST_F(AnimatorTest, StatesAreFoundByShortNameOrFullPath) {
    Assign(CarController());
    EXPECT_TRUE(m_animator->HasState(0, Animator::StringToHash("Drive")));
    EXPECT_TRUE(m_animator->HasState(0, Animator::StringToHash("Base Layer.Drive")));
    // The controller has a single layer, so the same state is not found on layer 1.
    EXPECT_FALSE(m_animator->HasState(1, Animator::StringToHash("Drive")));
    EXPECT_TRUE(m_animator->HasState("Honk"));
    EXPECT_FALSE(m_animator->HasState("Reverse"));
    EXPECT_TRUE(Info().IsName("Base Layer.Idle"));
    EXPECT_EQ(Info().fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Drive"));
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorStandsStill) {
    struct Row {
        const char* name;
        std::function<void(Animator&, bool)> setRunning;
    };
    const Row rows[] = {
        {"disabled", [](Animator& a, bool on) { a.SetEnabled(on); }},
        {"inactive object", [](Animator& a, bool on) { a.gameObject()->SetActive(on); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Assign(CarController());
        RunFor(0.5f);
        // About 0.5, the place in Idle where the animator has to stay while it stands still.
        const float before = Info().normalizedTime;
        row.setRunning(*m_animator, false);
        // Asked for while the animator cannot update. The request must be neither applied nor
        // lost, and takes effect in the first frame after it runs again.
        m_animator->Play("Drive");
        RunFor(1.0f);
        EXPECT_FLOAT_EQ(Info().normalizedTime, before);
        EXPECT_TRUE(Info().IsName("Idle"));
        row.setRunning(*m_animator, true);
        RunFrames(1);
        EXPECT_TRUE(Info().IsName("Drive")) << "the request waited";
    }
}

TEST_F(AnimatorTest, ControllerWithAProblemIsRefusedAndTheOldOneKept) {
    struct Row {
        const char* name;
        std::function<void(AnimatorController&)> spoil;
        const char* problem;
    };
    // Each entry spoils one thing in a valid controller. Clearing the states, or renaming
    // states[1], which is Idle, also takes the default state away, yet the text has to speak of
    // the missing states or of the repeat.
    const std::vector<Row> rows = {
        {"no states", [](AnimatorController& c) { c.states.clear(); }, "it has no states"},
        {"repeated state", [](AnimatorController& c) { c.states[1].name = "Drive"; }, "state 'Drive' is listed twice"},
        {"negative length", [](AnimatorController& c) { c.states[0].length = -1.0f; }, "state 'Drive' needs a length"},
        {"unknown default", [](AnimatorController& c) { c.defaultState = "Park"; }, "default state 'Park'"},
        {"unknown destination",
         [](AnimatorController& c) { c.transitions = {Transition("", "Park", {{.parameter = "Horn"}})}; },
         "(any state -> Park): its destination"},
        {"unknown parameter",
         [](AnimatorController& c) { c.transitions = {Transition("Idle", "Drive", {{.parameter = "Siren"}})}; },
         "no parameter 'Siren'"},
        {"mode that does not fit",
         [](AnimatorController& c) {
             c.transitions = {Transition("Idle", "Drive", {{.parameter = "Moving", .mode = Mode::Greater}})};
         },
         "does not test the Bool parameter 'Moving'"},
        {"neither exit time nor condition",
         [](AnimatorController& c) { c.transitions = {Transition("Idle", "Drive", {})}; },
         "needs an exit time or a condition"},
    };
    Assign(CarController());
    // Holding the pointer lets each row check that the very same controller is still in place, not
    // just an equal one.
    const auto kept = m_animator->runtimeAnimatorController();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto controller = CarController();
        row.spoil(controller);
        const auto problem = controller.Problem();
        // Stops here if no problem is found, since the lines below dereference it.
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(row.problem), std::string::npos) << *problem;
        m_animator->SetRuntimeAnimatorController(std::make_shared<const AnimatorController>(controller));
        EXPECT_EQ(m_animator->runtimeAnimatorController(), kept);
    }
    EXPECT_EQ(m_log.Count(LogType::Error), static_cast<int>(rows.size()));
    // The unspoiled controller has no problem, so every problem above comes from its own row's
    // change.
    EXPECT_FALSE(CarController().Problem());
}

TEST_F(AnimatorTest, ControllerLoadsFromARecordFile) {
    // Has to outlive the Load below, which reads the file written into it.
    const zrtest::TempAssetsFolder assets;
    assets.Write("Animators/Police.json", R"({
        "defaultState": "Patrol",
        "states": [{"name": "Patrol", "length": 1, "loop": true}, {"name": "Chase", "length": 0.5, "speed": 2}],
        "parameters": [{"name": "Spotted", "type": 3}],
        "transitions": [{"from": "Patrol", "to": "Chase", "conditions": [{"parameter": "Spotted"}]}]
    })");
    const auto controller = Resources::Load<AnimatorController>("Animators/Police");
    ASSERT_TRUE(controller);
    // The record gives no name, so it comes from the file's name.
    EXPECT_EQ(controller->name, "Police");
    EXPECT_EQ(m_log.Count(LogType::Warning), 0);

    m_animator->SetRuntimeAnimatorController(controller);
    RunFrames(1);
    EXPECT_TRUE(Info().IsName("Patrol"));
    m_animator->SetTrigger("Spotted");
    RunFrames(2);
    EXPECT_TRUE(Info().IsName("Chase"));
    // The first of the two frames enters Chase at 0 and the second moves it. The 2 is the state's
    // speed, not the number of frames: 2 * (1/60) / 0.5 is about 0.067.
    EXPECT_NEAR(Info().normalizedTime, 2.0f * FRAME / 0.5f, 1e-5f);
}

}  // namespace
