#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::Utils {
namespace {

TEST(JsonValueTest, IntegerTypesMapToTheNarrowestIntThatHoldsTheirRange) {
    EXPECT_TRUE(JsonValue(std::int16_t{-3}).Is<std::int32_t>());
    EXPECT_TRUE(JsonValue(std::uint16_t{3}).Is<std::int32_t>());
    EXPECT_TRUE(JsonValue(std::uint32_t{3}).Is<std::int64_t>());
    EXPECT_TRUE(JsonValue(std::int64_t{3}).Is<std::int64_t>());
    EXPECT_TRUE(JsonValue(std::uint64_t{3}).Is<std::int64_t>());
    EXPECT_TRUE(JsonValue(std::numeric_limits<std::uint64_t>::max()).Is<double>());
    EXPECT_TRUE(JsonValue(true).Is<bool>());
    EXPECT_TRUE(JsonValue("text").Is<std::string>());
}

TEST(JsonValueTest, EqualityIsExactInKindAndIgnoresMemberOrder) {
    EXPECT_NE(JsonValue(2), JsonValue(2.0f));
    EXPECT_NE(JsonValue(2), JsonValue(std::int64_t{2}));
    EXPECT_EQ(JsonValue(JsonObject{{"a", 1}, {"b", 2}}), JsonValue(JsonObject{{"b", 2}, {"a", 1}}));
    EXPECT_NE(JsonValue(JsonObject{{"a", 1}}), JsonValue(JsonObject{{"a", 1}, {"b", 2}}));
    EXPECT_NE(JsonValue(JsonArray{1, 2}), JsonValue(JsonArray{2, 1}));
}

// Large enough to cross from linear search to the index, and back again on removal.
TEST(JsonValueTest, ObjectKeepsOneValuePerKeyInInsertionOrder) {
    constexpr int count = 100;
    JsonObject object;
    for (int i = 0; i < count; ++i) object.Set("key" + std::to_string(i), i);
    for (int i = 0; i < count; i += 2) object.Set("key" + std::to_string(i), -i);
    ASSERT_EQ(object.Count(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(*object.Find("key" + std::to_string(i)), JsonValue(i % 2 ? i : -i)) << i;

    const JsonObject copy = object;
    for (int i = 0; i < count - 3; ++i) EXPECT_TRUE(object.Remove("key" + std::to_string(i))) << i;
    EXPECT_FALSE(object.Remove("key0"));
    EXPECT_FALSE(object.Contains("key5"));
    ASSERT_EQ(object.Count(), 3u);
    int expected = count - 3;
    for (const auto& [key, value] : object) EXPECT_EQ(key, "key" + std::to_string(expected++));
    EXPECT_EQ(*object.Find("key99"), JsonValue(99));
    EXPECT_EQ(copy.Count(), static_cast<std::size_t>(count));
    EXPECT_EQ(*copy.Find("key50"), JsonValue(-50));
}

// Across the switch from linear search to the index: the first search of a key adds it, once.
TEST(JsonValueTest, FindOrAddAddsAnAbsentKeyOnceAsNull) {
    JsonObject object;
    for (int i = 0; i < 20; ++i) {
        const std::string key = "key" + std::to_string(i);
        auto [added, isNew] = object.FindOrAdd(key);
        EXPECT_TRUE(isNew) << i;
        EXPECT_TRUE(added.IsNull()) << i;
        added = i;
        auto [found, isNewAgain] = object.FindOrAdd(key);
        EXPECT_FALSE(isNewAgain) << i;
        EXPECT_EQ(found, JsonValue(i)) << i;
    }
    EXPECT_EQ(object.Count(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(*object.Find("key" + std::to_string(i)), JsonValue(i)) << i;
}

// Copies of every size around the bounds where a copy leaves its index behind or takes it along:
// each finds, replaces, adds and removes members on its own, and the original stays as it was.
TEST(JsonValueTest, CopiesOfIndexedObjectsBehaveAsTheOriginal) {
    for (const int count : {9, 17, 20, 32, 33, 100}) {
        SCOPED_TRACE(count);
        JsonObject original;
        for (int i = 0; i < count; ++i) original.Set("key" + std::to_string(i), i);
        JsonObject assigned{{"old", 1}};
        assigned = original;
        for (JsonObject copy : {JsonObject(original), assigned}) {
            for (int i = 0; i < count; ++i) ASSERT_EQ(*copy.Find("key" + std::to_string(i)), JsonValue(i)) << i;
            EXPECT_FALSE(copy.Contains("old"));
            copy.Set("key0", -1);
            copy.Set("added", true);
            EXPECT_TRUE(copy.Remove("key1"));
            EXPECT_EQ(copy.Count(), static_cast<std::size_t>(count));
            EXPECT_EQ(*copy.Find("key0"), JsonValue(-1));
            EXPECT_EQ(*copy.Find("added"), JsonValue(true));
            EXPECT_FALSE(copy.Contains("key1"));
            for (int i = 2; i < count; ++i) ASSERT_EQ(*copy.Find("key" + std::to_string(i)), JsonValue(i)) << i;
        }
        EXPECT_EQ(original.Count(), static_cast<std::size_t>(count));
        EXPECT_EQ(*original.Find("key0"), JsonValue(0));
        EXPECT_TRUE(original.Contains("key1"));
        EXPECT_FALSE(original.Contains("added"));
    }
}

// Members taken whole, on both sides of the switch to the index and with repeats at the front, the
// middle and the back, end as Set one member after another leaves them: one member per key, in
// the order of first appearance, with the key's last value.
TEST(JsonValueTest, AnObjectTakenFromMembersMatchesOneBuiltBySet) {
    for (const int count : {3, 16, 17, 40, 5000}) {
        SCOPED_TRACE(count);
        std::vector<JsonMember> members;
        JsonObject expected;
        for (int i = 0; i < count; ++i) {
            // Every third member repeats a key seen before, the last of them the very first key.
            const int key = i % 3 == 2 ? (i == count - 1 ? 0 : i / 2) : i;
            members.push_back({"key" + std::to_string(key), i});
            expected.Set("key" + std::to_string(key), i);
        }
        const JsonObject taken(std::move(members));
        ASSERT_EQ(taken.Count(), expected.Count());
        auto at = expected.begin();
        for (const auto& [key, value] : taken) {
            EXPECT_EQ(key, at->key.View());
            EXPECT_EQ(value, at->value) << key;
            ++at;
        }
        for (const auto& [key, value] : expected) EXPECT_EQ(*taken.Find(key), value) << key;
        EXPECT_FALSE(taken.Contains("absent"));
    }
}

}  // namespace
}  // namespace ZRCore::Utils
