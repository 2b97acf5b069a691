/*
 * Checks JsonKey in its three forms: text held inside the key, text held on the heap, and a view
 * made by Static that copies nothing. Copying, moving, comparing and use in a JsonObject must give
 * the same result whichever form is used. Only the address returned by View().data() shows whether
 * the text was copied.
 */
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "sdk/base/Json/JsonKey.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::Utils {
namespace {

// Either side of the bound between a key held in itself and one held on the heap.
class JsonKeyTextTest : public testing::TestWithParam<std::string> {};

// Covers empty text, the last length that fits inline and the first that does not. The explicit 40
// keeps the characters after the embedded zero.
INSTANTIATE_TEST_SUITE_P(Lengths, JsonKeyTextTest,
                         testing::Values(std::string(), std::string("k"), std::string(JsonKey::INLINE_CAPACITY, 'i'),
                                         std::string(JsonKey::INLINE_CAPACITY + 1, 'h'),
                                         std::string("event_info_timezone_offset_with_\0_inside", 40)));

TEST_P(JsonKeyTextTest, CopiesMovesAndAssignmentsKeepTheText) {
    const std::string& text = GetParam();
    JsonKey key(text);
    EXPECT_EQ(key.View(), text);
    // An ordinary key owns its text, so it stays valid when the source string changes or goes
    // away.
    EXPECT_NE(key.View().data(), text.data());

    JsonKey copy(key);
    EXPECT_EQ(copy, text);
    JsonKey moved(std::move(copy));
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.View().empty());  // NOLINT(bugprone-use-after-move): a moved-from key is empty

    JsonKey assigned("other text that is long enough to be held on the heap");
    // The target already holds long text, which must be replaced whatever the new length is;
    // below, a short key is replaced in the same way by a move.
    assigned = key;
    EXPECT_EQ(assigned, text);
    assigned = JsonKey("short");
    assigned = std::move(moved);
    EXPECT_EQ(assigned, text);
    // Assigning through a reference gives a self-copy. Neither this nor the self-move below may
    // release the text before reading it.
    const JsonKey& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned, text);
    assigned = std::move(assigned);  // NOLINT(clang-diagnostic-self-move)
    EXPECT_EQ(assigned, text);
    EXPECT_EQ(key, text);
}

TEST(JsonKeyTest, AStaticKeyAndItsCopiesViewTheTextItself) {
    // A static key keeps the pointer, so the text must outlive the key and every copy of it.
    static constexpr std::string_view NAME = "event_info_timezone_offset";
    const JsonKey key = JsonKey::Static(NAME);
    JsonKey copy = key;
    const JsonKey moved = std::move(copy);
    // Equal addresses prove that copying and moving pass the view on. The moved-from copy is left
    // out.
    for (const JsonKey* held : {&key, &moved}) {
        EXPECT_EQ(held->View().data(), NAME.data());
        EXPECT_EQ(held->View().size(), NAME.size());
    }
}

// A key compares by its characters, whichever way each side holds them.
TEST(JsonKeyTest, KeysCompareByTheirTextWhateverTheyHold) {
    // Longer than the inline capacity, so the owning key uses the heap; it also outlives the view
    // made from it.
    const std::string longText(JsonKey::INLINE_CAPACITY + 5, 'x');
    const JsonKey heap(longText);
    const JsonKey view = JsonKey::Static(longText);
    EXPECT_EQ(heap, view);
    EXPECT_EQ(view, longText);
    EXPECT_EQ(longText, heap);
    EXPECT_NE(JsonKey("a"), JsonKey("ab"));
    EXPECT_LT(JsonKey("a"), JsonKey::Static("b"));
    EXPECT_GT(JsonKey(longText), "x");
}

// Members keyed by constant names write and compare as members keyed by copies do.
TEST(JsonKeyTest, StaticKeysMakeTheSameObjectAsCopiedKeys) {
    static constexpr std::string_view LONG_NAME = "game_segmented_session_id";
    JsonObject viewed;
    viewed.Set(JsonKey::Static(LONG_NAME), "s");
    // FindOrAdd returns a pair: a reference to the member's value, assigned here, and whether the
    // member was added.
    viewed.FindOrAdd(JsonKey::Static("a")).first = 1;
    const JsonObject copied{{std::string(LONG_NAME), "s"}, {"a", 1}};
    EXPECT_EQ(viewed, copied);
    EXPECT_EQ(JsonSerializer::JsonEncode(viewed), JsonSerializer::JsonEncode(copied));
    // False means that a copied key found the member stored under the static key, so no duplicate
    // was added.
    EXPECT_FALSE(viewed.FindOrAdd(std::string(LONG_NAME)).second);
}

}  // namespace
}  // namespace ZRCore::Utils
