// PlayableDirector: signals sent once when their time is passed, wrap modes at the end, pause and
// stop, custom mixers with eased clip weights, animation clips played on bound animators, time
// update modes and the director's life with its object.

#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/timeline/TimelineAsset.h"
#include "platform/engine/timeline/TrackTypeRegistry.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;
using namespace engine::timeline;

// Frames of a quarter second keep every time exact.
constexpr float FRAME = 0.25f;

using Fired = std::pair<std::string, double>;  // a signal and the director's time when it arrived

// The asset is const and shared, so a test must finish its tracks before handing them over; they
// are moved in and cannot be edited through this pointer.
std::shared_ptr<const TimelineAsset> Timeline(double duration, std::vector<TimelineTrack> tracks) {
    return std::make_shared<const TimelineAsset>(
        TimelineAsset{.name = "Intro", .duration = duration, .tracks = std::move(tracks)});
}

TimelineTrack Track(std::string name, TrackKind kind) {
    TimelineTrack track;
    track.name = std::move(name);
    track.kind = kind;
    return track;
}

// The track's name is the key under which PlaySignals binds the receiver, so the two must stay the
// same.
TimelineTrack SignalTrack(std::vector<SignalMarker> markers) {
    TimelineTrack track = Track("Cues", TrackKind::Signal);
    track.markers = std::move(markers);
    return track;
}

// Eases, animation name and settings keep their defaults; a test that needs them sets them on the
// track's clips afterwards.
TimelineClip Clip(double start, double duration) {
    TimelineClip clip;
    clip.start = start;
    clip.duration = duration;
    return clip;
}

// Holds one director and one signal receiver, each on its own object. A signal travels from a
// marker through the director to the receiver's reaction, which calls Note; m_fired therefore
// lists the arrivals in order, and m_stops counts how often the director reported that it stopped.
class PlayableDirectorTest : public zrtest::EngineTest {
protected:
    // Starts the engine itself, for its quarter-second frames.
    void SetUp() override {
        EngineOptions options;
        options.frameSeconds = FRAME;
        Engine::Start(options);
        // The director is created before the receiver and before anything a test adds. The
        // animation test relies on this order, because it decides who is updated first in a frame.
        m_director = GameObject::Create("Intro")->AddComponent<PlayableDirector>();
        m_receiver = GameObject::Create("Level")->AddComponent<SignalReceiver>();
        m_stoppedSubscription = m_director->stopped().Subscribe([this](PlayableDirector&) { ++m_stops; });
    }

    // Plays a timeline of one signal track bound to the receiver, which notes every signal.
    void PlaySignals(double duration, const std::vector<SignalMarker>& markers, DirectorWrapMode mode) {
        // One reaction is added for each marker, so the marker names must differ: a name listed
        // twice would get two reactions and be noted twice at each arrival. The lambda keeps its
        // own copy of the name because it runs long after this loop.
        for (const SignalMarker& marker : markers)
            m_receiver->AddReaction(marker.signal, [this, signal = marker.signal] { Note(signal); });
        m_director->SetExtrapolationMode(mode);
        // The timeline goes in first, then the binding that names its track, and Play comes last,
        // so the receiver is already bound when the marker at time 0 is due.
        m_director->SetPlayableAsset(Timeline(duration, {SignalTrack(markers)}));
        m_director->SetGenericBinding("Cues", m_receiver);
        m_director->Play();
    }

    // Reads the clock during the reaction, so the entry holds the time of the frame that delivered
    // the signal and not the marker's own time.
    void Note(const std::string& signal) { m_fired.emplace_back(signal, m_director->time()); }

    PlayableDirector* m_director = nullptr;
    SignalReceiver* m_receiver = nullptr;
    std::vector<Fired> m_fired;
    int m_stops = 0;
    ZRCore::Subscription m_stoppedSubscription;
};

TEST_F(PlayableDirectorTest, SignalsArriveOnceEachInTheFrameThatPassesTheirTime) {
    // The marker at 0.6 is passed by the step from 0.5 to 0.75 and so is noted at 0.75. Five of
    // the twelve frames reach 1.0; the rest hold there and must not send "end" again.
    PlaySignals(1.0, {{0.0, "start"}, {0.5, "boundary"}, {0.6, "middle"}, {1.0, "end"}}, DirectorWrapMode::Hold);
    RunFrames(12);
    // The first frame evaluates time 0 itself; a marker on a frame's end belongs to that frame only.
    EXPECT_EQ(m_fired, (std::vector<Fired>{{"start", 0.0}, {"boundary", 0.5}, {"middle", 0.75}, {"end", 1.0}}));
}

// One wrap mode and what the director must show when it has played past the end: its time and
// state, how often it stopped by itself, and the signals in order of arrival.
struct WrapRow {
    const char* name;
    DirectorWrapMode mode;
    double time;  // after 1.5 s of playing a 1 s timeline
    PlayState state;
    int stops;
    std::vector<std::string> signals;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const WrapRow& row, std::ostream* out) { *out << row.name; }

class DirectorWrapTest : public PlayableDirectorTest, public ::testing::WithParamInterface<WrapRow> {};

TEST_P(DirectorWrapTest, TheWrapModeDecidesWhatHappensAtTheEnd) {
    const WrapRow& row = GetParam();
    PlaySignals(1.0, {{0.0, "start"}, {1.0, "end"}}, row.mode);
    // The steps reach 1.5 s. Loop takes off the length of 1 s and stands at 0.5, having sent
    // "start" a second time; Hold stays at 1.0; None stops on reaching the end and returns to 0.
    RunFrames(7);  // time 0, then six frames

    EXPECT_EQ(m_director->time(), row.time);
    EXPECT_EQ(m_director->state(), row.state);
    EXPECT_EQ(m_stops, row.stops);
    std::vector<std::string> signals;
    for (const auto& [signal, time] : m_fired) signals.push_back(signal);
    EXPECT_EQ(signals, row.signals);

    // Under None the director has stopped already, so both calls change nothing. Under Hold and
    // Loop the first call stops it and the second must stay silent, so the count is 1 for every
    // row.
    m_director->Stop();
    m_director->Stop();
    RunFrames(4);
    EXPECT_EQ(m_stops, 1) << "stopped is raised once, whoever stops";
    EXPECT_EQ(m_fired.size(), row.signals.size()) << "nothing arrives once stopped";
    EXPECT_EQ(m_director->time(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DirectorWrapTest,
    ::testing::Values(WrapRow{"Hold", DirectorWrapMode::Hold, 1.0, PlayState::Playing, 0, {"start", "end"}},
                      WrapRow{"None", DirectorWrapMode::None, 0.0, PlayState::Paused, 1, {"start", "end"}},
                      WrapRow{"Loop", DirectorWrapMode::Loop, 0.5, PlayState::Playing, 0, {"start", "end", "start"}}),
    [](const ::testing::TestParamInfo<WrapRow>& info) { return std::string(info.param.name); });

TEST_F(PlayableDirectorTest, PauseHoldsTimeAndSignalsUntilResume) {
    int pauses = 0;
    int plays = 0;
    const auto onPause = m_director->paused().Subscribe([&](PlayableDirector&) { ++pauses; });
    const auto onPlay = m_director->played().Subscribe([&](PlayableDirector&) { ++plays; });
    PlaySignals(1.0, {{0.6, "middle"}}, DirectorWrapMode::None);
    // These evaluate 0 and 0.25, so the pause comes before the marker at 0.6.
    RunFrames(2);
    m_director->Pause();
    // Pausing twice must raise the event once.
    m_director->Pause();
    // Two seconds, enough to pass both the marker and the end if time were still running.
    RunFrames(8);
    EXPECT_EQ(m_director->time(), 0.25);
    EXPECT_EQ(m_director->state(), PlayState::Paused);
    EXPECT_TRUE(m_fired.empty());

    m_director->Resume();
    // Time goes on from 0.25 to 0.5 and then 0.75, so the pause neither skipped the marker nor
    // added to the clock.
    RunFrames(2);
    EXPECT_EQ(m_fired, (std::vector<Fired>{{"middle", 0.75}}));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(plays, 2) << "Play and Resume";
    EXPECT_EQ(m_stops, 0);
}

TEST_F(PlayableDirectorTest, AReactionThatStopsTheDirectorDropsTheRestOfTheFrame) {
    PlaySignals(1.0, {{0.3, "cut"}, {0.4, "late"}}, DirectorWrapMode::Hold);
    // This is the second reaction to "cut" and runs after the one that notes it. The order
    // matters: Stop sets the time back to 0, so a note taken after it would read 0 instead of 0.5.
    m_receiver->AddReaction("cut", [this] { m_director->Stop(); });
    // Both markers lie in the step from 0.25 to 0.5. The stop during the first must keep the
    // second from going out in that same frame.
    RunFrames(8);
    EXPECT_EQ(m_fired, (std::vector<Fired>{{"cut", 0.5}}));
    EXPECT_EQ(m_stops, 1);
    EXPECT_EQ(m_director->state(), PlayState::Paused);
}

TEST_F(PlayableDirectorTest, TimeScaleSlowsGameTimeButNotUnscaledGameTime) {
    auto* unscaled = GameObject::Create("Menu")->AddComponent<PlayableDirector>();
    unscaled->SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    for (PlayableDirector* director : {m_director, unscaled}) {
        director->SetExtrapolationMode(DirectorWrapMode::Hold);
        // With no tracks only the clock is tested, and 4 s is long enough that neither director
        // reaches its end.
        director->Play(Timeline(4.0, {}));
    }
    Time::SetTimeScale(0.5f);
    // The first frame evaluates 0 and the other four advance. At half speed that is 4 * 0.125 =
    // 0.5, unscaled 4 * 0.25 = 1.0.
    RunFrames(5);
    EXPECT_EQ(m_director->time(), 0.5);
    EXPECT_EQ(unscaled->time(), 1.0);
}

TEST_F(PlayableDirectorTest, DeactivationStopsAndPlayOnAwakePlaysAgainOnActivation) {
    m_director->Play(Timeline(2.0, {}));
    RunFrames(3);
    // The director stands at 0.5 s here; deactivation is a full stop, which rewinds it and raises
    // the event, not a pause.
    m_director->gameObject()->SetActive(false);
    EXPECT_EQ(m_stops, 1);
    EXPECT_EQ(m_director->time(), 0.0);

    m_director->gameObject()->SetActive(true);
    EXPECT_EQ(m_director->state(), PlayState::Playing);

    m_director->SetPlayOnAwake(false);
    m_director->gameObject()->SetActive(false);
    // The refused call is not remembered: the activation below leaves the director paused.
    m_director->Play();
    EXPECT_TRUE(m_log.Contains("inactive or disabled: Play does nothing"));
    m_director->gameObject()->SetActive(true);
    EXPECT_EQ(m_director->state(), PlayState::Paused);
    // One stop for each of the two deactivations; the refused Play adds none.
    EXPECT_EQ(m_stops, 2);
}

TEST_F(PlayableDirectorTest, AnAnimationTrackPlaysEachClipsStateWhenTheClipStarts) {
    AnimatorController controller;
    controller.defaultState = "Idle";
    controller.states = {{.name = "Idle", .length = 1.0f, .loop = true},
                         {.name = "Wave", .length = 0.5f},
                         {.name = "Run", .length = 1.0f, .loop = true}};
    auto* animator = GameObject::Create("Officer")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::make_shared<const AnimatorController>(controller));
    std::vector<std::string> entered;
    const auto onEntered =
        animator->stateEntered().Subscribe([&](const std::string& state) { entered.push_back(state); });

    TimelineTrack track = Track("Officer", TrackKind::Animation);
    // The second clip names no animation and starts together with the third. It must neither
    // request a state nor keep Run from starting.
    track.clips = {Clip(0.0, 0.5), Clip(0.6, 0.2), Clip(0.6, 0.4)};
    track.clips[0].animationClip = "Wave";
    track.clips[2].animationClip = "Run";
    m_director->SetPlayableAsset(Timeline(1.0, {std::move(track)}));
    m_director->SetGenericBinding("Officer", animator);
    // A signal receiver cannot take an animation track, so this call logs an error and the
    // animator bound just before stays in place.
    m_director->SetGenericBinding("Officer", m_receiver);
    EXPECT_TRUE(m_log.Contains("needs an Animator, not 'Level'"));
    EXPECT_EQ(m_director->GetGenericBinding(0), animator) << "a binding that does not suit is refused";

    // The director was enabled before the animator, so it evaluates first in each frame and the
    // animator applies the request in the same frame: Wave even replaces the default state.
    m_director->Play();
    // The frames evaluate 0, 0.25 and 0.5, just short of the clips at 0.6.
    RunFrames(3);  // up to 0.5 s
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    RunFrames(1);  // to 0.75 s, which passes Run's start
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    RunFrames(4);
    // Idle is missing although it is the default state: Wave was requested before the animator
    // entered it.
    EXPECT_EQ(entered, (std::vector<std::string>{"Wave", "Run"}));
    EXPECT_EQ(m_log.Count(LogType::Error), 1) << "only the refused binding: the clip without animation plays nothing";
}

// A custom track type that notes what its behaviours are told.
struct Probe {
    // What one ProcessFrame call saw. Labels and weights are filled in the same loop, so equal
    // indices belong to the same input.
    struct Frame {
        double time;
        std::vector<std::string> labels;
        std::vector<float> weights;
        Object* playerData;
    };
    // The notes are static because the tests hold no pointer to the behaviours, which are created
    // from the registered types. They outlive a single test, so CustomTrackTest clears them in its
    // SetUp.
    static inline std::vector<Frame> frames;
    static inline std::vector<std::string> calls;
    static inline const PlayableDirector* director = nullptr;
};

// The label is filled from the clip's settings through the field list, and each callback puts it
// behind the event's name. The calls thus show both what happened and to which clip.
struct ProbeClip : PlayableBehaviour {
    std::string label;
    ZR_FIELDS(label)

    void OnGraphStart(Playable) override { Probe::calls.push_back("start " + label); }
    void OnGraphStop(Playable) override { Probe::calls.push_back("stop " + label); }
    void OnBehaviourPlay(Playable, const FrameData&) override { Probe::calls.push_back("play " + label); }
    void OnBehaviourPause(Playable, const FrameData&) override { Probe::calls.push_back("pause " + label); }
};

// Derives from ProbeClip to note the same four events. Its label is fixed in the constructor,
// since settings belong to clips and the mixer has none of its own.
struct ProbeMixer : ProbeClip {
    ProbeMixer() { label = "mixer"; }
    void ProcessFrame(Playable playable, const FrameData&, Object* playerData) override {
        // Reads the clock through the static pointer, which must be set before the first frame is
        // processed.
        Probe::Frame frame{Probe::director->time(), {}, {}, playerData};
        // Inputs are the track's clips in order, including those that are not active at the
        // moment; their weight is then 0.
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            frame.labels.push_back(playable.GetInput(i).GetBehaviour<ProbeClip>()->label);
            frame.weights.push_back(playable.GetInputWeight(i));
        }
        Probe::frames.push_back(std::move(frame));
    }
};

// Yields settings whose JSON is an object such as {"label": "A"}. The key must match the name in
// ProbeClip's field list.
ClipSettings Label(const std::string& label) { return {{{"label", label}}}; }

class CustomTrackTest : public PlayableDirectorTest {
protected:
    void SetUp() override {
        // Must come first: it starts the engine and creates the director that is stored and set up
        // below.
        PlayableDirectorTest::SetUp();
        // Registered before the timeline is handed over, because a timeline with an unknown track
        // type is refused.
        TrackTypeRegistry::Register<ProbeMixer, ProbeClip>("Probe");
        Probe::frames.clear();
        Probe::calls.clear();
        Probe::director = m_director;
        // A eases in over 0.5 s and out over 1 s; B eases in across the same second.
        TimelineTrack track = Track("Blend", TrackKind::Custom);
        track.trackType = "Probe";
        // A covers 0 to 1.5 s and B covers 0.5 to 2 s. They share exactly one second, in which A's
        // ease out mirrors B's ease in, so the two weights add up to 1 there.
        track.clips = {Clip(0.0, 1.5), Clip(0.5, 1.5)};
        track.clips[0].easeInDuration = 0.5;
        track.clips[0].easeOutDuration = 1.0;
        track.clips[0].settings = Label("A");
        track.clips[1].easeInDuration = 1.0;
        track.clips[1].settings = Label("B");
        m_director->SetExtrapolationMode(DirectorWrapMode::Hold);
        m_director->SetPlayableAsset(Timeline(2.0, {std::move(track)}));
    }
};

TEST_F(CustomTrackTest, TheMixerSeesEveryInputWithItsEasedWeightEachFrame) {
    auto* car = GameObject::Create("Car");
    m_director->SetGenericBinding("Blend", car);
    m_director->Play();
    // Nine frames evaluate 0 to 2.0 s in quarter steps, one for each row below.
    RunFrames(9);

    // The ease is 3x² - 2x³ of the eased fraction x, so 0.25 gives 0.15625 and 0.75 gives 0.84375.
    struct Row {
        double time;
        float a;
        float b;
    };
    // At 0.75 s A has 0.75 s left of its 1 s ease out, so x is 0.75, while B is 0.25 s into its
    // ease in. At 0.25 s A is halfway through its shorter ease in, which gives 0.5.
    const Row rows[] = {{0.0, 0.0f, 0.0f},          {0.25, 0.5f, 0.0f}, {0.5, 1.0f, 0.0f},
                        {0.75, 0.84375f, 0.15625f}, {1.0, 0.5f, 0.5f},  {1.25, 0.15625f, 0.84375f},
                        {1.5, 0.0f, 1.0f},          {1.75, 0.0f, 1.0f}, {2.0, 0.0f, 1.0f}};
    // Fatal on a mismatch, since the loop indexes the recorded frames by row.
    ASSERT_EQ(Probe::frames.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Probe::Frame& frame = Probe::frames[i];
        SCOPED_TRACE(rows[i].time);
        EXPECT_EQ(frame.time, rows[i].time);
        EXPECT_EQ(frame.labels, (std::vector<std::string>{"A", "B"}));
        ASSERT_EQ(frame.weights.size(), 2u);
        EXPECT_FLOAT_EQ(frame.weights[0], rows[i].a);
        EXPECT_FLOAT_EQ(frame.weights[1], rows[i].b);
        EXPECT_EQ(frame.playerData, car);
    }
}

TEST_F(CustomTrackTest, BehavioursHearTheGraphStartStopAndTheirClipsComingAndGoing) {
    m_director->Play();
    RunFrames(5);  // to 1 s: A is active from 0, B from 0.5
    m_director->Pause();
    m_director->Resume();
    // Resume went on from 1 s, so these evaluate 1.25 and 1.5; a clip's end is not part of it, so
    // A is told to pause at 1.5.
    RunFrames(2);  // to 1.5 s: A has ended
    m_director->Stop();
    m_director->Stop();

    // Pause and Resume reach the mixer first and then the clips that are active. At the stop A is
    // not paused again, having ended already, but it still hears the graph stop. The second Stop
    // adds nothing.
    EXPECT_EQ(Probe::calls,
              (std::vector<std::string>{"start mixer", "start A", "start B", "play mixer", "play A", "play B",
                                        "pause mixer", "pause A", "pause B", "play mixer", "play A", "play B",
                                        "pause A", "pause mixer", "pause B", "stop mixer", "stop A", "stop B"}));
}

}  // namespace
