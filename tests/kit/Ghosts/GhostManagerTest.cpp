// Recording ghosts on the game clock, saving them as the level's next file, and loading them back.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Ghosts/GhostManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/TempFolder.h"

namespace ZRGameplay {
namespace {
using engine::Quaternion;
using engine::Vector3;

// The first component is w, so this is the identity rotation.
const Quaternion kNoTurn{1, 0, 0, 0};

// Gives each test a manager with two folders of its own: m_assets stands for the shipped resources
// and m_data for the place recordings are written to. Keeping them apart lets a test tell which of
// the two a ghost came from.
class GhostManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The data path is redirected before the manager exists, so nothing it does can reach a
        // folder outside the test.
        engine::Application::SetPersistentDataPath(m_data.Path().string());
        m_manager = engine::GameObject::Create("Ghosts")->AddComponent<GhostManager>();
    }

    // Records every frame for that many frames (at 60 a second), the object at x = frame.
    void RecordFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the call, so call i arrives (i + 1) / 60 s after the start: x
            // = 0 at 1/60 s, x = 2 at 3/60 s.
            RunFrames(1);
            m_manager->Record({static_cast<float>(i), 0, 0}, kNoTurn);
        }
    }

    // Reads a recording straight from disk, without going through the manager. A missing or
    // unreadable file fails the test but does not stop it: an empty ghost comes back, so callers
    // assert the frame count before they index into the frames.
    [[nodiscard]] GhostData Saved(const std::string& name) const {
        const auto text = platform::Files::ReadAllText(WrittenGhostFolder() / (name + ".bytes"));
        std::string error;
        auto ghost = text ? GhostData::FromJsonText(*text, error) : std::nullopt;
        EXPECT_TRUE(ghost.has_value()) << name << ": " << error;
        return ghost.value_or(GhostData{});
    }

    // Puts a ghost among the shipped resources. The frames are default ones, because the tests
    // that use it look only at the name, the recording time and the number of frames.
    void WriteGhost(const std::string& name, float recordingTime, int frames) const {
        GhostData ghost{name, recordingTime, 30.0f, std::vector<GhostFrame>(static_cast<std::size_t>(frames))};
        m_assets.Write("GhostData/" + name + ".bytes", ghost.ToJsonText());
    }

    // Recordings go to the data folder; the shipped ghosts are in the resources.
    [[nodiscard]] std::filesystem::path WrittenGhostFolder() const { return m_data.Path() / "Resources" / "GhostData"; }

    zrtest::TempAssetsFolder m_assets;
    zrtest::TempFolder m_data;
    // Belongs to the game object it was added to; the fixture never deletes it.
    GhostManager* m_manager = nullptr;
};

TEST_F(GhostManagerTest, RecordingAtThirtyFramesASecondWritesEveryOtherCallAtSixty) {
    // The pose given here becomes frame 0 at once. Its x of 5 tells it apart from the first Record
    // call, which passes x = 0.
    m_manager->StartRecording({5, 0, 0}, kNoTurn);
    RecordFrames(60);
    m_manager->FinishRecording("1");

    const GhostData ghost = Saved("Track_l1_g0");
    EXPECT_EQ(ghost.m_fileName, "Track_l1_g0");
    EXPECT_FLOAT_EQ(ghost.m_frameRate, 30.0f);
    EXPECT_NEAR(ghost.m_recordingTime, 1.0f, 1e-4f);
    // The starting frame and the 29 calls with x = 2, 4, ... 58.
    ASSERT_EQ(ghost.m_frames.size(), 30u);
    EXPECT_EQ(ghost.m_frames[0].position, Vector3(5, 0, 0));
    EXPECT_EQ(ghost.m_frames[1].position, Vector3(2, 0, 0));  // due once 1/30 s has passed: the third call
    EXPECT_EQ(ghost.m_frames[2].position, Vector3(4, 0, 0));
}

TEST_F(GhostManagerTest, APauseStopsTheRecordingClock) {
    m_manager->StartRecording({0, 0, 0}, kNoTurn);
    RecordFrames(30);
    m_manager->PauseRecording();
    // Record is still called and game time still runs here; these calls must add neither frames
    // nor recorded time.
    RecordFrames(60);
    m_manager->ResumeRecording();
    RecordFrames(30);
    m_manager->FinishRecording("1");

    // One second recorded: the frames after the pause are not crowded in to catch up.
    const GhostData ghost = Saved("Track_l1_g0");
    EXPECT_NEAR(ghost.m_recordingTime, 1.0f, 1e-4f);
    // As many as 60 calls without a pause would give. Were the paused second counted, the
    // recording time would come out at 2 s.
    EXPECT_EQ(ghost.m_frames.size(), 30u);
}

TEST_F(GhostManagerTest, EventsAndMetadataGoIntoTheNextFrameWritten) {
    // This event has to be dropped: if it were kept, bit 3 would turn the 0b110 expected below
    // into 0b1110.
    m_manager->RecordEvent(3);  // not recording yet
    m_manager->StartRecording({0, 0, 0}, kNoTurn);
    // Events share 32 bits, so the number wraps: 33 % 32 = 1.
    m_manager->RecordEvent(33);  // bit 1
    m_manager->RecordEvent(2);
    m_manager->AddMetadata(7, Vector3(1, 2, 3));
    m_manager->AddMetadata(8, 0.5f);
    m_manager->AddMetadata(9, 4);
    // Of these five calls the third and the fifth are written, which makes three frames with the
    // starting one.
    RecordFrames(5);
    m_manager->FinishRecording("1");

    const GhostData ghost = Saved("Track_l1_g0");
    ASSERT_EQ(ghost.m_frames.size(), 3u);
    // Frame 0 was written by StartRecording, before the events arrived.
    EXPECT_EQ(ghost.m_frames[0].events, 0);
    // Bits 1 and 2, from events 33 and 2, gathered into the one frame that was due next.
    EXPECT_EQ(ghost.m_frames[1].events, 0b110);
    const std::vector<GhostMetadata> expected = {
        {.key = 7, .vector3Value = {1, 2, 3}}, {.key = 8, .floatValue = 0.5f}, {.key = 9, .integerValue = 4}};
    EXPECT_EQ(ghost.m_frames[1].metadata, expected);
    // Writing a frame uses up the pending metadata, so it is not repeated in the following one.
    EXPECT_TRUE(ghost.m_frames[2].metadata.empty());
}

TEST_F(GhostManagerTest, EachRecordingOfALevelTakesTheNextFreeNumberAndLoadsBack) {
    for (int run = 0; run < 2; ++run) {
        m_manager->StartRecording({0, 0, 0}, kNoTurn);
        // Ten calls give 5 frames and twenty give 10, so the second recording is the longer one
        // and must come first when ordered by frames.
        RecordFrames(10 + 10 * run);
        m_manager->FinishRecording("race");
    }
    EXPECT_TRUE(m_log.Contains("GhostData/Track_lrace_g1"));  // the names probed are logged
    // Recordings never go into the shipped resources.
    EXPECT_FALSE(std::filesystem::exists(m_assets.Resources() / "GhostData"));

    ASSERT_EQ(m_manager->BuildFileNamesForLevel("race", GhostManager::CompareType::FRAMES), 2);
    const auto longest = m_manager->GetGhostData(0);
    ASSERT_NE(longest, nullptr);
    // Compares the whole ghost, frames included, with what was parsed from the file.
    EXPECT_EQ(*longest, Saved("Track_lrace_g1"));
    EXPECT_EQ(m_manager->GetGhostData(1)->m_fileName, "Track_lrace_g0");
}

// One way of ordering and the file names it should give. For RANDOM the names are listed
// alphabetically, since the test sorts the result before comparing.
struct OrderCase {
    const char* name;
    GhostManager::CompareType compare;
    std::vector<std::string> order;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class GhostManagerOrderTest : public GhostManagerTest, public ::testing::WithParamInterface<OrderCase> {};

// Ghosts 0 to 3 of level 5, ghost 1 unreadable, and a ghost 5 after the gap at 4.
TEST_P(GhostManagerOrderTest, ALevelsGhostsAreCountedFromZeroAndOrdered) {
    const OrderCase& c = GetParam();
    // The times and frame counts are picked so that the two orders differ: ghost 2 has the
    // shortest time, ghost 3 the most frames. Ghost 5 has the shortest time of all, so it would
    // lead the order by time if it were counted.
    WriteGhost("Track_l5_g0", 3.0f, 2);
    m_assets.Write("GhostData/Track_l5_g1.bytes", "not a ghost");
    WriteGhost("Track_l5_g2", 1.0f, 4);
    WriteGhost("Track_l5_g3", 2.0f, 9);
    WriteGhost("Track_l5_g5", 0.5f, 1);

    // Ghosts 0, 2 and 3. An unreadable file is skipped and the count goes on, but the first
    // missing number ends it, so ghost 5 is never reached.
    ASSERT_EQ(m_manager->BuildFileNamesForLevel("5", c.compare), 3);
    std::vector<std::string> names;
    for (int i = 0; i < m_manager->GetNumLoadedRecordings(); ++i)
        names.push_back(m_manager->GetGhostData(i)->m_fileName);
    if (c.compare == GhostManager::CompareType::RANDOM) {
        // Sorting removes the shuffle, so the check holds whichever order came out.
        std::sort(names.begin(), names.end());
    }
    EXPECT_EQ(names, c.order);
    EXPECT_TRUE(m_log.Contains("GhostData/Track_l5_g1\n Cannot read the ghost"));
}

// TIME puts the shortest recording first (1, 2, 3 s); FRAMES puts the most frames first (9, 4, 2).
INSTANTIATE_TEST_SUITE_P(
    Orders, GhostManagerOrderTest,
    ::testing::Values(
        OrderCase{"by time", GhostManager::CompareType::TIME, {"Track_l5_g2", "Track_l5_g3", "Track_l5_g0"}},
        OrderCase{"by frames", GhostManager::CompareType::FRAMES, {"Track_l5_g3", "Track_l5_g2", "Track_l5_g0"}},
        // Shuffled: the same three, in some order.
        OrderCase{"at random", GhostManager::CompareType::RANDOM, {"Track_l5_g0", "Track_l5_g2", "Track_l5_g3"}}));

TEST_F(GhostManagerTest, AskingForAGhostThatIsNotLoadedAnswersNull) {
    // Must exist before the first query, whose message it has to catch.
    const zrtest::SdkLogCapture sdkLog;
    // With nothing loaded the message speaks of running out of recordings; the out-of-range
    // message further down needs a list that has entries.
    EXPECT_EQ(m_manager->GetGhostData(0), nullptr);
    EXPECT_TRUE(sdkLog.Contains(
        "DEFAULT ERROR :: You have either run out of recordings, or you have not called BuildFileNamesForLevel before "
        "trying to play"));

    WriteGhost("Track_l2_g0", 1.0f, 2);
    ASSERT_EQ(m_manager->BuildFileNamesForLevel("2", GhostManager::CompareType::TIME), 1);
    EXPECT_EQ(m_manager->GetGhostData(1), nullptr);
    EXPECT_TRUE(sdkLog.Contains("DEFAULT ERROR :: GhostManager: Index 1 out of range, only 1 files exist"));

    // Taking the ghost out shrinks the list, so its only entry leaves it empty.
    EXPECT_NE(m_manager->GetAndRemoveGhostData(0), nullptr);
    EXPECT_EQ(m_manager->GetNumLoadedRecordings(), 0);
    // Loading by name needs no manager and no list built beforehand; a missing file is logged and
    // answered with null.
    EXPECT_EQ(GhostManager::LoadGhostData("Track_l2_g9"), nullptr);
    EXPECT_TRUE(m_log.Contains("GhostData/Track_l2_g9\n Cannot open file."));
}

TEST_F(GhostManagerTest, ARecordingTakesTheNumberAfterTheShippedGhosts) {
    // This ghost is only in the resources, yet its number counts as taken for a recording that
    // goes to the data folder.
    WriteGhost("Track_l7_g0", 1.0f, 2);
    m_manager->StartRecording({0, 0, 0}, kNoTurn);
    RecordFrames(10);
    m_manager->FinishRecording("7");

    EXPECT_EQ(Saved("Track_l7_g1").m_fileName, "Track_l7_g1");
    // Both folders feed one list. The recording has 5 frames against the shipped ghost's 2, so it
    // comes first.
    ASSERT_EQ(m_manager->BuildFileNamesForLevel("7", GhostManager::CompareType::FRAMES), 2);
    EXPECT_EQ(m_manager->GetGhostData(0)->m_fileName, "Track_l7_g1");
}

TEST_F(GhostManagerTest, ALevelIdThatWouldLeaveTheGhostFolderIsRefused) {
    m_manager->StartRecording({0, 0, 0}, kNoTurn);
    // The level id becomes part of the file name, so separators and parent steps in it would
    // change the folder that is written to.
    m_manager->FinishRecording("/../../escape");
    EXPECT_FALSE(std::filesystem::exists(m_assets.Outside() / "escape_g0.bytes"));
    EXPECT_FALSE(std::filesystem::exists(m_data.Path() / "escape_g0.bytes"));
    EXPECT_EQ(m_manager->BuildFileNamesForLevel("/../../escape", GhostManager::CompareType::TIME), 0);
    // Saving and listing were both turned down, and the two calls leave two errors in all.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace ZRGameplay
