// The paint swap puts the equipped item's material into its slot of every renderer: from the first
// frame after a start, on every equip, the last matching switcher winning.

#include "game/cosmetics/CustomisationMaterialSwapper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/render/Renderer.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using Material = std::shared_ptr<engine::Material>;

// Paint (one worn at a time): white (default), blue, black. Decals (several worn): stripe, flame.
class CustomisationMaterialSwapperTest : public zrtest::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        const Category paint = AddCategory("paint");
        const Category decals = AddCategory("decals", true);
        m_white = AddItem("white", paint, {.isDefault = true});
        m_blue = AddItem("blue", paint);
        m_black = AddItem("black", paint);
        m_stripe = AddItem("stripe", decals);
        m_flame = AddItem("flame", decals);
    }

    // A body of two renderers whose slot 1 is swapped; slot 0 and a renderer without slot 1 stay.
    CustomisationMaterialSwapper& MakeBody() {
        engine::GameObject* body = engine::GameObject::Create("Body");
        body->SetActive(false);
        m_twoSlots = body->AddComponent<engine::MeshRenderer>();
        m_twoSlots->SetSharedMaterials({m_glass, m_primer});
        engine::GameObject* trim = engine::GameObject::Create("Trim");
        m_oneSlot = trim->AddComponent<engine::MeshRenderer>();
        m_oneSlot->SetSharedMaterials({m_glass});
        auto* swapper = body->AddComponent<CustomisationMaterialSwapper>();
        swapper->SetRenderers({m_twoSlots, m_oneSlot});
        swapper->SetMaterialIndex(1);
        swapper->SetSwitchers({{m_white, m_whitePaint},
                               {m_blue, m_bluePaint},
                               {m_black, m_blackPaint},
                               {m_stripe, m_stripePaint},
                               {m_flame, m_flamePaint}});
        body->SetActive(true);
        return *swapper;
    }

    [[nodiscard]] Material Slot1() const { return m_twoSlots->sharedMaterials().at(1); }

    Item m_white, m_blue, m_black, m_stripe, m_flame;
    Material m_glass = std::make_shared<engine::Material>("Glass");
    Material m_primer = std::make_shared<engine::Material>("Primer");
    Material m_whitePaint = std::make_shared<engine::Material>("White");
    Material m_bluePaint = std::make_shared<engine::Material>("Blue");
    Material m_blackPaint = std::make_shared<engine::Material>("Black");
    Material m_stripePaint = std::make_shared<engine::Material>("Stripe");
    Material m_flamePaint = std::make_shared<engine::Material>("Flame");
    engine::MeshRenderer* m_twoSlots = nullptr;
    engine::MeshRenderer* m_oneSlot = nullptr;
};

TEST_F(CustomisationMaterialSwapperTest, TheSavedPaintIsOnFromTheFirstFrameAfterAStart) {
    Manager& previous = StartManager();
    previous.UnlockCustomisationWithClientID("blue", true);
    engine::Object::Destroy(previous.gameObject());
    RunFrames(1);

    // As in the game scene: the manager wakes, then the body, and only then is the save read.
    WakeManager();
    MakeBody();
    RunFrames(1);

    EXPECT_EQ(Slot1(), m_bluePaint);
    EXPECT_EQ(m_twoSlots->sharedMaterials().at(0), m_glass);
    EXPECT_EQ(m_oneSlot->sharedMaterials(), std::vector<Material>{m_glass}) << "a renderer without the slot stays";
}

TEST_F(CustomisationMaterialSwapperTest, EachEquipSwapsAndTheLastEquippedSwitcherWins) {
    Manager& manager = StartManager();
    for (const char* id : {"black", "stripe", "flame"}) manager.UnlockCustomisationWithClientID(id, false);
    MakeBody();
    EXPECT_EQ(Slot1(), m_whitePaint);

    manager.EquipCustomisationWithClientId("black");
    EXPECT_EQ(Slot1(), m_blackPaint);
    // Both decals worn: the later switcher of the table is the one that shows.
    manager.EquipCustomisationWithClientId("flame");
    manager.EquipCustomisationWithClientId("stripe");
    EXPECT_EQ(Slot1(), m_flamePaint);
}

TEST_F(CustomisationMaterialSwapperTest, WithNothingMatchingOrUpdatesOffTheMaterialsStay) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("black", false);
    CustomisationMaterialSwapper& swapper = MakeBody();
    swapper.SetSwitchers({{m_blue, m_bluePaint}});
    swapper.ManuallyUpdate(m_primer);

    swapper.UpdateMaterial();
    EXPECT_EQ(Slot1(), m_primer) << "nothing equipped has a switcher";

    swapper.SetSwitchers({{m_black, m_blackPaint}});
    swapper.SetAutomaticallyUpdate(false);
    manager.EquipCustomisationWithClientId("black");
    EXPECT_EQ(Slot1(), m_primer);
}

}  // namespace
