/*
 * Checks the row of prize-box keys on its own, without the level-complete screen around it. Start
 * writes the settings, puts the saved keys and the found key in place, builds a widget with three
 * slots and a large key, and only then activates it. The tests read back the saved key count,
 * which objects are active and which animation state each slot is in. Time is advanced by the
 * widget's own constants plus a margin, so the checks follow when those are retuned.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/levelcomplete/LevelCompleteScreenTemplate.h"
#include "game/screens/levelcomplete/PrizeBoxKeyWidget.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxKeyUIElement.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace {

using Parts = ZRCore::UI::TemplateParts;
using Manager = ZRGameplay::PrizeManager;

// Three key slots and the large key, with the shipped animations.
class PrizeBoxKeyWidgetTest : public zrtest::LevelCompleteFixture {
protected:
    void SetUp() override {
        LevelCompleteFixture::SetUp();
        CopyShipped({"Animators/PrizeKeySlot.json", "Animators/KeyReward.json"});
    }
    void Start(bool prizeBoxEnabled, int keysHeld, bool keyFound) {
        WriteSettings(EARNINGS, R"("prizeBoxSettings": {"enabled": )" +
                                    std::string(prizeBoxEnabled ? "true" : "false") + R"(, "giveKeyEveryX": 1})");
        ASSERT_TRUE(StartOnline());
        // The held keys and the found key have to be in place before the widget is activated
        // below, because it stores the new key as it starts.
        BucketPrizeBox::SetPrizeBoxKeys(keysHeld);
        if (keyFound) Manager::Instance()->KeyCollected();
        m_object = engine::GameObject::Create("KeyWidget");
        // Kept inactive until SetParts has run, so the widget does not start without its row,
        // slots and large key.
        m_object->SetActive(false);
        m_row = engine::GameObject::Create("Keys");
        m_row->transform()->SetParent(m_object->transform(), false);
        PrizeBoxKeyWidget::Parts parts;
        parts.uiElementParent = m_row;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* slot = engine::GameObject::Create("Key" + std::to_string(i));
            slot->transform()->SetParent(m_row->transform(), false);
            auto* key = slot->AddComponent<PrizeBoxKeyUIElement>();
            // The test keeps the same animator helper that the slot plays on, so Slots() reads the
            // widget's real states.
            m_slots.push_back(&Parts::AddAnimatorHelper(*slot, LevelCompleteScreenTemplate::KEY_SLOT_ANIMATOR));
            key->SetAnimatorHelper(m_slots.back());
            parts.uiElements.push_back(key);
        }
        engine::GameObject* awarded = engine::GameObject::Create("AwardedKey");
        awarded->transform()->SetParent(m_object->transform(), false);
        m_awardedKey = &Parts::AddAnimatorHelper(*awarded, LevelCompleteScreenTemplate::KEY_REWARD_ANIMATOR);
        parts.awardedKey = m_awardedKey;
        m_object->AddComponent<PrizeBoxKeyWidget>()->SetParts(parts);
        m_object->SetActive(true);
        RunFrames(2);
    }
    // The states come in the order the slots were created, so the last one is the slot of the
    // third key.
    [[nodiscard]] std::vector<std::string> Slots() const {
        std::vector<std::string> states;
        for (const AnimatorHelper* slot : m_slots) states.push_back(slot->GetCurrentStateName(0));
        return states;
    }

    engine::GameObject* m_object = nullptr;
    engine::GameObject* m_row = nullptr;
    std::vector<AnimatorHelper*> m_slots;
    AnimatorHelper* m_awardedKey = nullptr;
};

TEST_F(PrizeBoxKeyWidgetTest, WithoutANewKeyTheRowShowsTheKeysHeld) {
    Start(true, 1, false);
    EXPECT_TRUE(m_row->activeSelf());
    EXPECT_FALSE(m_awardedKey->gameObject()->activeSelf());
    // With one key held the slots fill from the first: one unlocked, two locked.
    EXPECT_EQ(Slots(),
              (std::vector<std::string>{"PrizeChest-KeyUnlocked", "PrizeChest-KeyLocked", "PrizeChest-KeyLocked"}));
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(0), 1);
}

// The key is saved at once, so the prize box opens at the screen's continuation whatever the
// animation's state; its slot stays locked until the large key has flown into it.
TEST_F(PrizeBoxKeyWidgetTest, ANewKeyIsSavedAtOnceAndFliesIntoItsSlot) {
    Start(true, 2, true);
    // 2 held + 1 found = 3. The found flag is cleared along with it, so the same key is not
    // counted again by a later widget.
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(0), 3);
    EXPECT_FALSE(Manager::Instance()->IsKeyCollected());
    EXPECT_FALSE(m_row->activeSelf());
    EXPECT_EQ(m_awardedKey->GetCurrentStateName(0), PrizeBoxKeyWidget::ANIM_KEY_REWARD_INTRO);

    RunFor(PrizeBoxKeyWidget::START_DELAY + 0.6f);
    ASSERT_TRUE(m_row->activeSelf()) << "the award has played";
    // The count is already 3, yet the third slot stays locked: the row shows the two keys from
    // before until the large one arrives.
    EXPECT_EQ(Slots(),
              (std::vector<std::string>{"PrizeChest-KeyUnlocked", "PrizeChest-KeyUnlocked", "PrizeChest-KeyLocked"}));
    RunFor(PrizeBoxKeyWidget::ROW_SCALE_UP_TIME + 0.1f);
    // The slot's award and the large key's outro are checked at the same moment, as the one has to
    // meet the other.
    EXPECT_EQ(Slots().back(), "PrizeChest-KeyAwarded");
    EXPECT_EQ(m_awardedKey->GetCurrentStateName(0), PrizeBoxKeyWidget::ANIM_KEY_REWARD_OUTRO);
    RunFor(0.5f);
    EXPECT_FALSE(m_awardedKey->gameObject()->activeSelf());
    // The row ends at its full scale after growing in.
    EXPECT_FLOAT_EQ(m_row->transform()->localScale().x, 1.0f);
}

TEST_F(PrizeBoxKeyWidgetTest, WithThePrizeBoxOffTheWidgetHidesAndKeepsNoKey) {
    Start(false, 2, true);
    EXPECT_FALSE(m_object->activeSelf());
    // The count stays at the 2 held before, although a key was found.
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(0), 2);
}

}  // namespace
