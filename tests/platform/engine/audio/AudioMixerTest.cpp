// The audio mixer: groups by path, snapshot transitions on the real clock, exposed parameters that
// hold over the snapshots, and the problems a mixer asset can have.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/records/RecordJson.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// One tolerance serves both gains and decibels. The comparisons that use EXPECT_FLOAT_EQ instead
// expect the value itself: silence, a limit or an end point.
constexpr float TOLERANCE = 1e-3f;
// 20 * log10(0.5) = -6.0206. The "Half" snapshot in the fixture's JSON repeats this number, so
// change both together.
constexpr float HALF_DB = -6.0206f;  // a gain of 0.5

// Each test gets a fresh mixer, so a transition or a set parameter can't leak into the next one.
// The groups form the tree Master > (Music, SFX > UI). Each parent stands before its children,
// because a parent listed later is dropped and its child becomes a root.
class AudioMixerTest : public zrtest::EngineTest {
protected:
    std::shared_ptr<AudioMixer> m_mixer =
        std::make_shared<AudioMixer>(RecordJson::Read<AudioMixer>(nlohmann::json::parse(R"({
        "name": "Test",
        "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "SFX", "parent": "Master"},
                   {"name": "UI", "parent": "SFX"}],
        "snapshots": [{"name": "All"}, {"name": "Quiet", "volumes": {"Music": -80}},
                      {"name": "Half", "volumes": {"Master": -6.0206}}],
        "exposedParameters": [{"name": "MusicVolume", "group": "Music"},
                              {"name": "UIPitch", "group": "UI", "property": 1}],
        "startSnapshot": "Half"})")));

    // Takes the first match in the mixer's order, so "SFX" gives SFX and not UI. With no match
    // at(0) throws, which fails the test instead of reading past an empty vector.
    [[nodiscard]] AudioMixerGroup Group(const std::string& path) { return m_mixer->FindMatchingGroups(path).at(0); }
};

TEST_F(AudioMixerTest, GroupsMatchBySubPathInTheMixersOrder) {
    // UI lies under SFX, so "SFX" matches both, while "Master/Music" fits one group. The empty
    // sub-path matches every group, and an unknown one gives an empty list.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {"Master", "Music", "SFX", "UI"}}, {"SFX", {"SFX", "UI"}}, {"Master/Music", {"Music"}}, {"Drums", {}}};
    for (const auto& [subPath, expected] : cases) {
        std::vector<std::string> names;
        for (const auto& group : m_mixer->FindMatchingGroups(subPath)) names.push_back(group.name());
        EXPECT_EQ(names, expected) << "sub-path '" << subPath << "'";
    }
}

TEST_F(AudioMixerTest, AGroupsGainIsItsVolumeThroughItsParents) {
    EXPECT_EQ(m_mixer->targetSnapshot().name(), "Half");
    // "Half" names Master alone; SFX and UI stay at 0 dB. The levels add up along the parents:
    // -6.0206 + 0 + 0 dB is a gain of 0.5.
    EXPECT_NEAR(Group("UI").gain(), 0.5f, TOLERANCE);

    // A transition of zero seconds takes effect at once, with no frame run in between. "Quiet"
    // doesn't name Master, which therefore returns to 0 dB instead of keeping the level "Half"
    // gave it; that is why UI reaches 1.
    m_mixer->FindSnapshot("Quiet").TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(Group("Music").gain(), 0.0f);  // -80 dB is silence
    EXPECT_FLOAT_EQ(Group("UI").gain(), 1.0f);
}

TEST_F(AudioMixerTest, ATransitionMovesTheVolumesLinearlyOnTheRealClock) {
    // With scaled time stopped, a transition that ran on it would never leave its start.
    Time::SetTimeScale(0.0f);
    m_mixer->FindSnapshot("All").TransitionTo(0.0f);
    EXPECT_NEAR(Group("Master").gain(), 1.0f, TOLERANCE);

    m_mixer->FindSnapshot("Quiet").TransitionTo(1.0f);
    RunFor(0.5f);
    // The target is the snapshot being moved to, already in mid-transition.
    EXPECT_EQ(m_mixer->targetSnapshot().name(), "Quiet");
    // Half of the second has passed: 0 + 0.5 * -80 = -40 dB. Moving the gain linearly instead
    // would give about -6 dB here.
    EXPECT_NEAR(*m_mixer->GetFloat("MusicVolume"), -40.0f, TOLERANCE);  // linear in dB
    // 1.1 s in all is past the end of the transition, and the level stops at -80 instead of
    // running on to -88.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(*m_mixer->GetFloat("MusicVolume"), -80.0f);
}

TEST_F(AudioMixerTest, ASetParameterHoldsWhateverTheSnapshotsSay) {
    EXPECT_FLOAT_EQ(*m_mixer->GetFloat("UIPitch"), 1.0f);
    ASSERT_TRUE(m_mixer->SetFloat("MusicVolume", HALF_DB));
    // A pitch out of range is still accepted, so SetFloat returns true; the limit of 10 shows when
    // the value is read back.
    ASSERT_TRUE(m_mixer->SetFloat("UIPitch", 40.0f));
    m_mixer->FindSnapshot("Quiet").TransitionTo(0.0f);

    EXPECT_FLOAT_EQ(*m_mixer->GetFloat("MusicVolume"), HALF_DB);
    // "Quiet" puts Music at -80 dB, yet the set -6.0206 dB wins. Master is at 0 dB in that
    // snapshot, so the gain through the parents is 0.5.
    EXPECT_NEAR(Group("Music").gain(), 0.5f, TOLERANCE);
    EXPECT_FLOAT_EQ(*m_mixer->GetFloat("UIPitch"), 10.0f);  // clamped
}

TEST_F(AudioMixerTest, UnknownNamesAndNonNumbersAreRefused) {
    EXPECT_FALSE(m_mixer->SetFloat("Reverb", 1.0f));
    EXPECT_FALSE(m_mixer->SetFloat("MusicVolume", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(m_mixer->GetFloat("Reverb"), std::nullopt);
    EXPECT_FALSE(m_mixer->FindSnapshot("Loud"));
    // A snapshot that wasn't found can still be told to transition: the target stays the start
    // snapshot.
    m_mixer->FindSnapshot("Loud").TransitionTo(0.0f);
    EXPECT_EQ(m_mixer->targetSnapshot().name(), "Half");
    // The counts cover all the calls above together, so adding a call that logs here means
    // changing them.
    EXPECT_EQ(m_log.Count(LogType::Warning), 2);
    EXPECT_EQ(m_log.Count(LogType::Error), 1);
}

// One faulty mixer asset and the exact warning it must give. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct ProblemCase {
    const char* name;
    const char* json;
    const char* warning;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProblemCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class AudioMixerProblemTest : public zrtest::EngineTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(AudioMixerProblemTest, IsReportedAndLeftOut) {
    AudioMixer mixer;
    const auto result = RecordJson::Overlay(mixer, nlohmann::json::parse(GetParam().json));
    // Exactly one warning is expected, so each case's JSON may hold a single problem. The assert
    // also stops the test before it would index an empty list.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], GetParam().warning);
}

// Keys that a case leaves out, such as groups or a start snapshot, bring no warning of their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioMixerProblemTest,
    ::testing::Values(ProblemCase{"RepeatedGroup", R"({"groups": [{"name": "A"}, {"name": "A"}]})",
                                  "group 'A' is listed twice; the first is used"},
                      ProblemCase{"ParentListedLater", R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})",
                                  "group 'A': parent 'B' is not listed before it; it is a root"},
                      ProblemCase{"SnapshotOfUnknownGroup", R"({"snapshots": [{"name": "S", "volumes": {"A": -3}}]})",
                                  "snapshot 'S': no group 'A'"},
                      ProblemCase{"ParameterOfUnknownGroup", R"({"exposedParameters": [{"name": "P", "group": "A"}]})",
                                  "exposed parameter 'P': no group 'A'"},
                      ProblemCase{"UnknownStartSnapshot", R"({"snapshots": [{"name": "S"}], "startSnapshot": "T"})",
                                  "no start snapshot 'T'; the first is used"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
