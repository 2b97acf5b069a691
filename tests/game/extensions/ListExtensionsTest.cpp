/*
 * Exercises the list, transform and pointer helpers the game builds on. The list tests need no
 * engine: they run on plain integers, where 0 is the neutral answer, and a log capture in their
 * fixture tells silent answers from reported errors. The scene tests run inside the engine fixture
 * because they need live objects, and because destruction and input take effect only as frames
 * run.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/extensions/InputExtension.h"
#include "game/extensions/ListExtensions.h"
#include "game/extensions/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using Ints = std::vector<int>;

class ListExtensionsTest : public ::testing::Test {
protected:
    zrtest::SdkLogCapture m_log;
};

TEST_F(ListExtensionsTest, RandomPicksLeaveOutWhatIsExcluded) {
    const Ints list = {1, 2, 3, 4};
    std::set<int> seen;
    // The picks are random, so one round proves little; 200 rounds make it practically certain
    // that both allowed values, 1 and 3, turn up in the set.
    for (int i = 0; i < 200; ++i) {
        seen.insert(ListExtensions::GetRandomExcluding(list, Ints{2, 4}));
        // A plain number leaves out an index, not a value: index 0 holds 1, so 1 must never come
        // back.
        EXPECT_NE(ListExtensions::GetRandomExcluding(list, 0), 1);
        // The predicate works the other way round from the exclusion list: it accepts what may be
        // picked, and only 4 is above 3.
        EXPECT_EQ(ListExtensions::GetRandomExcluding(list, [](int value) { return value > 3; }), 4);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3}));

    EXPECT_EQ(ListExtensions::GetRandomExcluding(list, Ints{1, 2, 3, 4}), 0) << "every element tried once";
    EXPECT_EQ(ListExtensions::GetRandomExcluding(Ints{}, Ints{1}), 0);
    EXPECT_EQ(ListExtensions::GetRandomExcluding(Ints{7}, 0), 0) << "a single element has nothing else";
    EXPECT_EQ(ListExtensions::GetRandom(Ints{}), 0);
    // The whole weight lies on the second element, which makes the random pick predictable.
    EXPECT_EQ(ListExtensions::GetRandomWithWeights(Ints{5, 6, 7}, {0.0f, 1.0f, 0.0f}), 6);
    // An empty list or one with nothing left to pick is an ordinary case and must not be reported
    // as an error.
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(ListExtensionsTest, ErrorsAreLoggedAndAnsweredNeutrally) {
    struct Case {
        const char* logged;
        std::function<bool()> answersNeutrally;
    };
    const std::vector<Case> cases = {
        {"excludeIndex is greater than the count of the list",
         [] {
             // The index 5 lies beyond three elements. The answer here is the first element rather
             // than 0.
             return ListExtensions::GetRandomExcluding(Ints{1, 2, 3}, 5) == 1;
         }},
        {"Start or end out of range of list.",
         [] {
             // The end is exclusive, so 3 would still be valid for three elements and 4 is the
             // first value out of range.
             return ListExtensions::Split(Ints{1, 2, 3}, 1, 4).empty();
         }},
        {"GetRandomWithWeights needs a weight for every element",
         [] {
             return ListExtensions::GetRandomWithWeights(Ints{1, 2}, {1.0f}) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The capture is shared by the cases; without clearing it, the count below would include
        // lines of earlier rounds.
        m_log.Clear();
        EXPECT_TRUE(c.answersNeutrally());
        EXPECT_EQ(m_log.Count(c.logged), 1);
    }
}

TEST_F(ListExtensionsTest, IndexesAndStackOperations) {
    const Ints four = {1, 2, 3, 4};
    EXPECT_EQ(ListExtensions::ClampIndex(four, 7), 3);
    EXPECT_EQ(ListExtensions::ClampIndex(four, 2), 2);
    // Clamping stops at the last index, while wrapping starts over: index 4 of four elements
    // becomes 0.
    EXPECT_EQ(ListExtensions::WrapIndex(four, 4), 0);
    EXPECT_TRUE(ListExtensions::IsValidIndex(four, 3));
    EXPECT_FALSE(ListExtensions::IsValidIndex(four, -1));
    EXPECT_TRUE(ListExtensions::Split(four, 2, 2).empty());
    // The end is left out: indexes 1 and 2 are taken, which hold 2 and 3. Equal start and end
    // therefore give an empty part, as checked above.
    EXPECT_EQ(ListExtensions::Split(four, 1, 3), (Ints{2, 3}));

    Ints stack = {1, 2, 1};
    // The value returned is that of the last element, but the removal goes by equality, so with
    // duplicates an earlier element disappears: {1, 2, 1} becomes {2, 1}.
    EXPECT_EQ(ListExtensions::Pop(stack), 1);
    EXPECT_EQ(stack, (Ints{2, 1})) << "the first equal element goes";
    // Push and Unshift answer the new size, here 3 and then 4.
    EXPECT_EQ(ListExtensions::Push(stack, 5), 3);
    EXPECT_EQ(ListExtensions::Unshift(stack, 0), 4);
    EXPECT_EQ(stack, (Ints{0, 2, 1, 5}));
    EXPECT_FALSE(ListExtensions::AddIfUnique(stack, 2));

    Ints ten(10, 0);
    // Unlike Split, Fill includes its end: 2 to 4 sets three elements.
    ListExtensions::Fill(ten, 9, 2, 4);
    EXPECT_EQ(ten, (Ints{0, 0, 9, 9, 9, 0, 0, 0, 0, 0}));
    ListExtensions::Fill(ten, 7, 2, 11);
    EXPECT_EQ(ten[2], 9) << "an end beyond the list fills nothing";

    Ints repeated = {3, 1, 3, 2, 1};
    ListExtensions::RemoveDuplicates(repeated);
    // The first occurrence of each value stays in its place, so the order is kept.
    EXPECT_EQ(repeated, (Ints{3, 1, 2}));

    Ints one = {8};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, Ints{8});
}

class SceneExtensionsTest : public zrtest::EngineTest {};

TEST_F(SceneExtensionsTest, ChildrenAndLayers) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* active = engine::GameObject::Create("Active");
    engine::GameObject* inactive = engine::GameObject::Create("Inactive");
    engine::GameObject* grandChild = engine::GameObject::Create("GrandChild");
    active->transform()->SetParent(root->transform());
    inactive->transform()->SetParent(root->transform());
    grandChild->transform()->SetParent(inactive->transform());
    inactive->SetActive(false);

    EXPECT_EQ(TransformExtensions::GetFirstLevelChildren(*root->transform(), false).size(), 1U);
    // The first flag decides whether inactive children take part. With false, the inactive child
    // keeps layer 0; with true, below, the change passes through it to the grandchild.
    TransformExtensions::SetLayer(*root, 5, false, true);
    EXPECT_EQ(active->layer(), 5);
    EXPECT_EQ(inactive->layer(), 0);
    TransformExtensions::SetLayer(*root, 6, true, true);
    EXPECT_EQ(grandChild->layer(), 6);

    zrtest::SdkLogCapture log;
    TransformExtensions::SetLayer(*root, "NoSuchLayer", true, true);
    EXPECT_TRUE(log.Contains("SetLayer: there is no layer named NoSuchLayer"));
    EXPECT_EQ(root->layer(), 6);

    TransformExtensions::DestroyAllChildren(*root->transform());
    // Destroyed children leave at the end of a frame, so the count is read only after one has run.
    RunFrames(1);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(SceneExtensionsTest, ListsOfObjectsAreLoggedAndDestroyedSkippingMissingOnes) {
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    engine::GameObject* last = engine::GameObject::Create("Last");
    std::vector<engine::Ref<engine::GameObject>> objects = {first, gone, last};
    // Destroying it at once leaves a reference at index 1 whose object no longer exists, which the
    // two list helpers must skip.
    engine::Object::DestroyImmediate(gone);

    zrtest::SdkLogCapture log;
    ListExtensions::DebugLog(objects, 24, ZRCore::Debugging::Debugger::Colour::GREEN);
    ListExtensions::DebugLog(Ints{7, 8}, 24, ZRCore::Debugging::Debugger::Colour::GREEN);
    // Four lines come from First, Last, 7 and 8; the destroyed object adds none.
    EXPECT_EQ(log.Count(":: "), 4);
    for (const char* text : {":: First", ":: Last", ":: 7", ":: 8"}) EXPECT_TRUE(log.Contains(text)) << text;

    ListExtensions::DestroyAllAndClear(objects);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(log.Contains("Item: 1 was null."));
    // The list of raw pointers goes through the same check as the list of references, this time
    // with the missing entry at index 0.
    std::vector<engine::GameObject*> pointers = {nullptr};
    ListExtensions::DestroyAllAndClear(pointers);
    EXPECT_TRUE(log.Contains("Item: 0 was null."));
    RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("First"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Last"), nullptr);
}

TEST_F(SceneExtensionsTest, ThePointerIsMeasuredInScreenWidths) {
    engine::Screen::SetResolution(1080, 1920);
    engine::Input::PressFinger(0, engine::Vector2{1080.0f, 1920.0f});
    RunFrames(1);
    const engine::Vector3 position = InputExtension::unescaledMousePosition();
    EXPECT_NEAR(position.x, 1.0f, 1e-5f);
    // Both axes are divided by the screen width: 1080 / 1080 is 1, and 1920 / 1080 is about 1.78,
    // so y may exceed 1.
    EXPECT_NEAR(position.y, 1.78f, 0.01f);
}

}  // namespace
