/*
 * Exercises overlaying, writing and reading records that list their fields with ZR_FIELDS. An
 * overlay works on a record that already holds values: text refused as a whole leaves it untouched
 * and fills the error, while a member of the wrong kind costs only a warning that starts with its
 * path. Comparing what Write gives before and after an overlay detects a change in any listed
 * field without needing an equality operator on the records.
 */
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/records/BoundedJson.h"
#include "platform/engine/records/RecordJson.h"

namespace engine {
namespace {

// The 8-bit underlying type limits the numbers the enum accepts, which is why 300 is a wrong value
// for m_lane in the cases below.
enum class Lane : std::uint8_t { Left, Right };

struct Area {
    std::string m_name = "area";
    float m_speed = 5.0f;
    int m_cars = 1;
    ZR_FIELDS(m_name, m_speed, m_cars)
};

// Mixes scalars, an enum, maths types, a nested record and arrays. Apart from the empty m_areas
// the defaults are not zero or empty, so a field that was reset instead of kept shows up.
struct Road {
    int m_id = 7;
    bool m_lit = true;
    double m_length = 2.5;
    std::uint8_t m_level = 3;
    Lane m_lane = Lane::Right;
    Vector3 m_start{1.0f, 2.0f, 3.0f};
    Vector2Int m_cell{4, 5};
    // The constructor takes w first, so this is the identity rotation.
    Quaternion m_turn{1.0f, 0.0f, 0.0f, 0.0f};
    Area m_main;
    std::vector<Area> m_areas;
    std::vector<int> m_limits{30, 50};
    ZR_FIELDS(m_id, m_lit, m_length, m_level, m_lane, m_start, m_cell, m_turn, m_main, m_areas, m_limits)
};

struct Single {
    float m_value = 0.0f;
    ZR_FIELDS(m_value)
};

TEST(RecordJsonTest, OverlayKeepsAbsentMembersAndOverlaysNestedRecordsMemberByMember) {
    Road road;
    // One text covers several rules: 3.0 has no fraction and so fits an int, the enum arrives as
    // its number, a vector given only y keeps x and z, and a member the record does not have is
    // passed over without a warning.
    const auto result = RecordJson::Overlay(
        road, R"({"m_id": 3.0, "m_main": {"m_speed": 8}, "m_start": {"y": 5}, "m_lane": 0, "m_unknown": [1]})");

    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(road.m_id, 3);
    EXPECT_TRUE(road.m_lit);
    EXPECT_EQ(road.m_lane, Lane::Left);
    EXPECT_EQ(road.m_main.m_name, "area");
    EXPECT_EQ(road.m_main.m_speed, 8.0f);
    EXPECT_EQ(road.m_start, Vector3(1.0f, 5.0f, 3.0f));
}

TEST(RecordJsonTest, OverlayReplacesArraysWholeWithElementsFromTheirDefaults) {
    Road road;
    // Three areas unlike the defaults against two in the text: a leftover third element would fail
    // the size check, and 9 cars inherited by position would fail the check on the second element,
    // which must have 1.
    road.m_areas = {Area{"a", 1.0f, 9}, Area{"b", 2.0f, 9}, Area{"c", 3.0f, 9}};

    RecordJson::Overlay(road, R"({"m_areas": [{"m_cars": 4}, {}], "m_limits": [10]})");

    ASSERT_EQ(road.m_areas.size(), 2u);
    EXPECT_EQ(road.m_areas[0].m_name, "area");
    EXPECT_EQ(road.m_areas[0].m_cars, 4);
    EXPECT_EQ(road.m_areas[1].m_cars, 1);
    EXPECT_EQ(road.m_limits, std::vector<int>{10});
}

TEST(RecordJsonTest, TextThatDoesNotParseChangesNothingAndReportsTheError) {
    Road road;
    road.m_areas.resize(2);
    const auto before = RecordJson::Write(road);

    // Valid up to the fault: a reader that applied members as it went would have changed m_id.
    const auto result = RecordJson::Overlay(road, R"({"m_id": 9, "m_areas": [}, )");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("parse error"), std::string::npos) << result.error;
    EXPECT_EQ(RecordJson::Write(road), before);
}

// Writing or copying a value recurses, so a text nesting deeper than the bound is refused whole;
// one at the bound still parses.
TEST(RecordJsonTest, TextNestedDeeperThanTheBoundChangesNothing) {
    const auto nested = [](int depth) {
        return R"({"m_id": 9, "m_unknown": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    Road road;
    EXPECT_TRUE(RecordJson::Overlay(road, nested(BoundedJson::MAX_DEPTH)).ok);
    // The accepted text set m_id to 9. Without putting 7 back, the loop could not tell a refused
    // text from an applied one.
    road.m_id = 7;
    for (const int depth : {BoundedJson::MAX_DEPTH + 1, 100'000}) {
        SCOPED_TRACE(depth);
        const auto result = RecordJson::Overlay(road, nested(depth));
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("nests deeper"), std::string::npos) << result.error;
        EXPECT_EQ(road.m_id, 7);
    }
}

TEST(RecordJsonTest, ANumberBeyondEveryNumberTypeIsAnErrorLikeAnyOther) {
    Road road;

    // 1E400 is above the largest double, about 1.8e308, so parsing itself fails. 1e300 in the
    // cases below does parse, and only draws a warning because its field is a float.
    const auto result = RecordJson::Overlay(road, R"({"m_id": 1E400})");

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("number overflow"), std::string::npos) << result.error;
}

// A text with exactly one fault, and the path its warning must begin with.
struct WrongKindCase {
    const char* json;
    const char* warnedPath;
};

void PrintTo(const WrongKindCase& wrong, std::ostream* out) { *out << wrong.json; }

class RecordJsonWrongKindTest : public testing::TestWithParam<WrongKindCase> {};

TEST_P(RecordJsonWrongKindTest, LeavesTheFieldUnchangedAndWarnsWithItsPath) {
    Road road;
    // Three default areas, so that the replaced array equals the old one unless an element went wrong.
    road.m_areas.resize(3);
    const auto before = RecordJson::Write(road);

    const auto result = RecordJson::Overlay(road, GetParam().json);

    EXPECT_TRUE(result.ok);
    EXPECT_EQ(RecordJson::Write(road), before);
    ASSERT_EQ(result.warnings.size(), 1u);
    // The colon after the path keeps a warning about a deeper member, such as m_main.m_speed, from
    // passing as one about m_main.
    const std::string expectedStart = std::string(GetParam().warnedPath) + ": expected ";
    EXPECT_EQ(result.warnings[0].rfind(expectedStart, 0), 0u) << result.warnings[0];
}

// Several cases sit at the edge of a range: 3000000000 is above the int maximum of 2147483647, 256
// is one past an 8-bit field, and 1e300 is beyond a float. Paths join nested members with a dot
// and give array positions from zero, so the third area is m_areas[2].
INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordJsonWrongKindTest,
    testing::Values(WrongKindCase{R"({"m_id": "nine"})", "m_id"}, WrongKindCase{R"({"m_id": 2.5})", "m_id"},
                    WrongKindCase{R"({"m_id": 3000000000})", "m_id"}, WrongKindCase{R"({"m_level": 256})", "m_level"},
                    WrongKindCase{R"({"m_level": -1})", "m_level"}, WrongKindCase{R"({"m_lane": 300})", "m_lane"},
                    WrongKindCase{R"({"m_lit": 1})", "m_lit"}, WrongKindCase{R"({"m_length": null})", "m_length"},
                    WrongKindCase{R"({"m_limits": {}})", "m_limits"}, WrongKindCase{R"({"m_main": [1]})", "m_main"},
                    WrongKindCase{R"({"m_start": {"x": true}})", "m_start.x"},
                    WrongKindCase{R"({"m_cell": {"y": 0.5}})", "m_cell.y"},
                    WrongKindCase{R"({"m_main": {"m_speed": 1e300}})", "m_main.m_speed"},
                    WrongKindCase{R"({"m_areas": [{}, {}, {"m_speed": "fast"}]})", "m_areas[2].m_speed"}));

TEST(RecordJsonTest, WriteAndReadRoundTripEveryFieldKind) {
    Road road;
    road.m_id = -12;
    road.m_lit = false;
    // One third has no finite decimal form, so the text must carry enough digits to restore the
    // same double.
    road.m_length = 1.0 / 3.0;
    road.m_level = 255;
    road.m_lane = Lane::Left;
    road.m_start = {0.25f, -1.5f, 1e-7f};
    road.m_cell = {-3, 8};
    road.m_turn = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    road.m_main = {"main", 0.1f, 2};
    road.m_areas = {Area{"x", 7.5f, 3}, Area{}};
    road.m_limits = {};

    const auto json = RecordJson::Write(road);
    // Dumping and parsing again takes the values through real text, not only through the JSON
    // value in memory.
    const auto read = RecordJson::Read<Road>(nlohmann::json::parse(json.dump()));

    EXPECT_EQ(RecordJson::Write(read), json);
    EXPECT_EQ(json["m_lane"], 0);
    EXPECT_EQ(json["m_turn"], (nlohmann::json{{"x", 0.5}, {"y", -0.5}, {"z", 0.5}, {"w", 0.5}}));
}

TEST(RecordJsonTest, FloatsAreWrittenAsTheirShortestTextAndReadBackExactly) {
    // Widened to a double, 0.1f would print as 0.10000000149011612, so the digits must be chosen
    // at float precision.
    EXPECT_EQ(RecordJson::ToText(Single{0.1f}), R"({"m_value":0.1})");
    EXPECT_EQ(RecordJson::ToText(Single{-2.5e-8f}), R"({"m_value":-2.5e-08})");

    // Reaches the edges of float: 16777217 is the first whole number it cannot hold and becomes
    // 16777216, followed by the largest finite value, the smallest subnormal and negative zero.
    for (const float value : {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1.4e-45f, -0.0f}) {
        const auto read = RecordJson::Read<Single>(nlohmann::json::parse(RecordJson::ToText(Single{value})));
        // Compares bytes because -0.0 == 0.0 holds, which would hide a lost sign.
        EXPECT_EQ(std::memcmp(&read.m_value, &value, sizeof value), 0) << value;
    }
}

struct Look {
    Color m_tint{1.0f, 1.0f, 1.0f, 1.0f};
    AnimationCurve m_fade{{Keyframe{0.0f, 1.0f, 0.0f, 0.0f}, Keyframe{2.0f, 0.0f, -0.5f, -0.5f}}};
    ZR_FIELDS(m_tint, m_fade)
};

TEST(RecordJsonTest, ColorAndAnimationCurveAreWrittenAndOverlaidByMemberName) {
    Look look;
    const auto json = RecordJson::Write(look);
    EXPECT_EQ(json["m_tint"], (nlohmann::json{{"r", 1.0}, {"g", 1.0}, {"b", 1.0}, {"a", 1.0}}));
    EXPECT_EQ(json["m_fade"]["keys"][1],
              (nlohmann::json{{"time", 2.0}, {"value", 0.0}, {"inTangent", -0.5}, {"outTangent", -0.5}}));
    EXPECT_EQ(json["m_fade"]["postWrapMode"], static_cast<int>(WrapMode::ClampForever));

    // Names one member of each value: the tint keeps its alpha and the curve keeps both keys. The
    // number 2 stands for WrapMode::Loop.
    const auto result = RecordJson::Overlay(look, R"({"m_tint": {"g": 0.5}, "m_fade": {"postWrapMode": 2}})");
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(look.m_tint.g, 0.5f);
    EXPECT_EQ(look.m_tint.a, 1.0f);
    EXPECT_EQ(look.m_fade.keys().size(), 2u);
    EXPECT_EQ(look.m_fade.postWrapMode(), WrapMode::Loop);

    // The keys are an array: replaced whole, each key from its defaults, kept in time order.
    RecordJson::Overlay(look, R"({"m_fade": {"keys": [{"time": 3, "value": 1}, {"time": 1, "inTangent": 2}]}})");
    // Listed with time 3 first but stored with time 1 first. Members left out are 0, not those of
    // the old keys.
    EXPECT_EQ(look.m_fade.keys(), (std::vector<Keyframe>{{1.0f, 0.0f, 2.0f, 0.0f}, {3.0f, 1.0f, 0.0f, 0.0f}}));
    EXPECT_EQ(look.m_fade.preWrapMode(), WrapMode::ClampForever);
    // Loop remains from the overlay before, since this text names only the keys.
    EXPECT_EQ(look.m_fade.postWrapMode(), WrapMode::Loop);
}

}  // namespace
}  // namespace engine
