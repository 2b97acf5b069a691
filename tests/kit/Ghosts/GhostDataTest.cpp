// The ghost file form: the exact text written, and what a read refuses.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "kit/Ghosts/GhostData.h"

namespace ZRGameplay {
namespace {

// The first frame has no events or metadata, and the second fills both, so the text shows an empty
// list as well as a filled one. Rotations are given with w first: {1, 0, 0, 0} is the identity,
// written with w last.
GhostData TwoFrameGhost() {
    GhostData ghost;
    ghost.m_fileName = "Track_l3_g0";
    ghost.m_recordingTime = 1.5f;
    ghost.m_frameRate = 30.0f;
    ghost.m_frames.push_back({{1, 2, 3}, {1, 0, 0, 0}, 0, {}});
    ghost.m_frames.push_back(
        {{0.1f, -2.5f, 0},
         {0.5f, 0, 0.5f, 0},
         5,
         {{.key = 4, .vector3Value = {1, 0, 0}}, {.key = 9, .integerValue = 7, .floatValue = 0.25f}}});
    return ghost;
}

// Members left unset in a metadata entry are still written, with their zero values. Numbers are in
// the shortest form that reads back as the same float, so 0.1f is 0.1 and not 0.10000000149011612,
// and whole floats keep their ".0".
const std::string kTwoFrameText =
    R"({"m_fileName":"Track_l3_g0","m_recordingTime":1.5,"m_frameRate":30.0,"m_frames":[)"
    R"({"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"events":0,"metadata":[]},)"
    R"({"position":{"x":0.1,"y":-2.5,"z":0.0},"rotation":{"x":0.0,"y":0.5,"z":0.0,"w":0.5},"events":5,"metadata":[)"
    R"({"key":4,"vector3Value":{"x":1.0,"y":0.0,"z":0.0},"integerValue":0,"floatValue":0.0},)"
    R"({"key":9,"vector3Value":{"x":0.0,"y":0.0,"z":0.0},"integerValue":7,"floatValue":0.25}]}]})";

TEST(GhostDataTest, TheFileTextHasTheKeysInFileOrderAndReadsBackTheSame) {
    const GhostData ghost = TwoFrameGhost();
    // Compares the whole text, so a change in key order, spacing or number format fails here even
    // if the ghost would still read back equal.
    EXPECT_EQ(ghost.ToJsonText(), kTwoFrameText);

    std::string error;
    const auto read = GhostData::FromJsonText(kTwoFrameText, error);
    // Has to stop the test on failure, as the next check dereferences the optional.
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(*read, ghost);
}

struct RefusedCase {
    const char* name;
    std::string text;
    // Only a part of the message, so its other wording may change freely.
    std::string errorPart;
};

// Shows the case's name in test output in place of the whole struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class GhostDataRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(GhostDataRefusalTest, TextThatIsNoPlayableGhostIsRefused) {
    std::string error;
    EXPECT_FALSE(GhostData::FromJsonText(GetParam().text, error).has_value());
    // An empty error contains none of the expected parts, so refusing without a reason fails too.
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

// The second text has a valid frame rate, so only the wrong kind of "events" can be the cause, and
// the error must give its full path with the frame's index. The last two show that a frame rate
// must be present and must not be negative.
INSTANTIATE_TEST_SUITE_P(
    Texts, GhostDataRefusalTest,
    ::testing::Values(RefusedCase{"not JSON", R"({"m_frameRate":30,)", "parse"},
                      RefusedCase{"a member of the wrong kind", R"({"m_frameRate":30,"m_frames":[{"events":"x"}]})",
                                  "m_frames[0].events"},
                      RefusedCase{"no frame rate", R"({"m_frames":[]})", "frame rate"},
                      RefusedCase{"a negative frame rate", R"({"m_frameRate":-30})", "frame rate"}));

}  // namespace
}  // namespace ZRGameplay
