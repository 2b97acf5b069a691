// Timeline records: reading one from a record file, the problems that make one unplayable, and a
// director refusing such a timeline.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/timeline/PlayableBehaviour.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/timeline/TimelineAsset.h"
#include "platform/engine/timeline/TrackTypeRegistry.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetsFolder.h"

namespace {
using namespace engine;
using namespace engine::timeline;

// Loads a timeline from JSON and plays it, then damages a valid timeline in one way at a time and
// checks that the director refuses each result. Problem() links the two halves: it yields nothing
// for a playable timeline and otherwise a text, which the director also logs when it refuses. This
// behaviour only gives the custom track a registered type with one setting.
struct Silence : PlayableBehaviour {
    bool looping = false;
    ZR_FIELDS(looping)
};

class TimelineAssetTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Needed before any timeline with an "Audio" track is checked, since a track type that is
        // not registered counts as a problem.
        TrackTypeRegistry::Register<Silence, Silence>("Audio");
    }
};

TEST_F(TimelineAssetTest, ARecordFileReadsIntoEveryKindOfTrackAndPlays) {
    const zrtest::TempAssetsFolder assets;
    // Kinds are stored as numbers: 0, 1 and 2 read back as Animation, Signal and Custom below. The
    // record has no name of its own, so the timeline takes the file's.
    assets.Write("Timelines/Stage1Pass.json", R"({
        "duration": 4,
        "tracks": [
            {"name": "Officer", "kind": 0, "clips": [{"start": 0.5, "duration": 2, "animationClip": "Walk"}]},
            {"name": "Cues", "kind": 1, "markers": [{"time": 0, "signal": "Begin"}, {"time": 3.5, "signal": "Complete"}]},
            {"name": "Sound", "kind": 2, "trackType": "Audio",
             "clips": [{"start": 1, "duration": 2, "easeInDuration": 0.25, "easeOutDuration": 0.5,
                        "settings": {"looping": true}}]}]
    })");
    const auto timeline = Resources::Load<TimelineAsset>("Timelines/Stage1Pass");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(m_log.Count(LogType::Warning), 0);
    EXPECT_EQ(timeline->name, "Stage1Pass");
    EXPECT_EQ(timeline->duration, 4.0);
    ASSERT_EQ(timeline->tracks.size(), 3u);

    const TimelineTrack& officer = timeline->tracks[0];
    EXPECT_EQ(officer.kind, TrackKind::Animation);
    ASSERT_EQ(officer.clips.size(), 1u);
    EXPECT_EQ(officer.clips[0].start, 0.5);
    // The end is not stored but follows from the start and the duration: 0.5 + 2.
    EXPECT_EQ(officer.clips[0].end(), 2.5);
    EXPECT_EQ(officer.clips[0].animationClip, "Walk");

    const TimelineTrack& cues = timeline->tracks[1];
    EXPECT_EQ(cues.kind, TrackKind::Signal);
    ASSERT_EQ(cues.markers.size(), 2u);
    EXPECT_EQ(cues.markers[1].time, 3.5);
    EXPECT_EQ(cues.markers[1].signal, "Complete");

    const TimelineTrack& sound = timeline->tracks[2];
    EXPECT_EQ(sound.kind, TrackKind::Custom);
    EXPECT_EQ(sound.trackType, "Audio");
    ASSERT_EQ(sound.clips.size(), 1u);
    EXPECT_EQ(sound.clips[0].easeInDuration, 0.25);
    EXPECT_EQ(sound.clips[0].easeOutDuration, 0.5);
    // The settings stay plain JSON in the record, whatever type the track names.
    EXPECT_EQ(sound.clips[0].settings.fields, nlohmann::json({{"looping", true}}));
    EXPECT_EQ(timeline->Problem(), std::nullopt);

    auto* director = GameObject::Create("Stage1")->AddComponent<PlayableDirector>();
    auto* receiver = GameObject::Create("LevelRoot")->AddComponent<SignalReceiver>();
    bool begun = false;
    receiver->AddReaction("Begin", [&begun] { begun = true; });
    // Binding after Play is still in time: the marker at 0 goes out in the first frame that runs,
    // not within Play itself.
    director->Play(timeline);
    director->SetGenericBinding("Cues", receiver);
    RunFrames(1);
    EXPECT_EQ(director->playableAsset(), timeline);
    EXPECT_EQ(director->duration(), 4.0);
    EXPECT_TRUE(begun);
}

TEST_F(TimelineAssetTest, ATimelineWithAProblemIsReportedAndRefused) {
    // Returns a fresh timeline on each call, so the damage done by one row cannot reach the next.
    const auto valid = [] {
        TimelineAsset timeline;
        timeline.name = "Chase";
        timeline.duration = 2.0;
        timeline.tracks.resize(3);
        timeline.tracks[0].name = "Car";
        timeline.tracks[0].clips.resize(1);
        timeline.tracks[0].clips[0].duration = 1.0;
        timeline.tracks[1].name = "Cues";
        timeline.tracks[1].kind = TrackKind::Signal;
        // Lies exactly at the timeline's end, which is allowed; one row below moves it to 2.5 and
        // is refused.
        timeline.tracks[1].markers = {{2.0, "End"}};
        // This track has no name, so its problems are reported by index, as in "track 2".
        timeline.tracks[2].kind = TrackKind::Custom;
        timeline.tracks[2].trackType = "Audio";
        return timeline;
    };
    // If the starting point had a problem of its own, the rows below would prove nothing about
    // their single change.
    ASSERT_EQ(valid().Problem(), std::nullopt);

    struct Row {
        // Makes the one change; the other member is a fragment to look for, not the whole message.
        std::function<void(TimelineAsset&)> spoil;
        const char* problem;
    };
    // The row with both eases at 0.6 breaks the limit on their sum: either fits a clip of 1 s, but
    // together they take 1.2 s. The row with NAN needs a check of its own kind, because every
    // ordered comparison with it is false.
    const Row rows[] = {
        {[](TimelineAsset& t) { t.duration = -1.0; }, "its duration is -1 seconds"},
        {[](TimelineAsset& t) { t.tracks[0].clips[0].duration = 0.0; }, "clip 0 of track 'Car' lasts 0 seconds"},
        {[](TimelineAsset& t) { t.tracks[0].clips[0].start = NAN; }, "clip 0 of track 'Car' starts at nan"},
        {[](TimelineAsset& t) { t.tracks[0].clips[0].easeInDuration = t.tracks[0].clips[0].easeOutDuration = 0.6; },
         "eases in for 0.6 and out for 0.6 seconds in a clip of 1"},
        {[](TimelineAsset& t) { t.tracks[1].markers[0].time = 2.5; }, "marker 'End' of track 'Cues' lies at 2.5"},
        {[](TimelineAsset& t) {
             // Clips and markers do not mix: this track may have no markers, just as the signal
             // track in the next row may have no clips.
             t.tracks[0].markers = {{1.0, "Early"}};
         },
         "track 'Car' has markers"},
        {[](TimelineAsset& t) { t.tracks[1].clips.resize(1); }, "track 'Cues' has clips"},
        {[](TimelineAsset& t) { t.tracks[1].name = "Car"; }, "track 'Car' is listed twice"},
        {[](TimelineAsset& t) { t.tracks[2].kind = static_cast<TrackKind>(7); }, "track 2 is of an unknown kind 7"},
        {[](TimelineAsset& t) { t.tracks[2].trackType = "Radio"; }, "track 2 has the unregistered track type 'Radio'"},
    };
    auto* director = GameObject::Create("Chase")->AddComponent<PlayableDirector>();
    const auto kept = std::make_shared<const TimelineAsset>(valid());
    // Gives the director something to keep, so that each refusal can be seen to leave the earlier
    // timeline in place.
    director->SetPlayableAsset(kept);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.problem);
        TimelineAsset spoilt = valid();
        row.spoil(spoilt);
        const auto problem = spoilt.Problem();
        // Fatal, because the text is dereferenced on the next line.
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(row.problem), std::string::npos) << *problem;

        // Without this, a message from an earlier row could satisfy the check below.
        m_log.Clear();
        director->Play(std::make_shared<const TimelineAsset>(spoilt));
        EXPECT_TRUE(m_log.Contains(row.problem));
        EXPECT_EQ(director->playableAsset(), kept);
        EXPECT_EQ(director->state(), PlayState::Paused) << "a refused timeline is not played";
    }
}

}  // namespace
