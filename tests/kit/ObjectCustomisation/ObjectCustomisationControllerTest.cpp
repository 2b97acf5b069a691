// A customisable model shows the equipped cosmetics: from the first frame after a start, whatever
// the order in which the model and the manager wake, and after every equip.

#include "kit/ObjectCustomisation/ObjectCustomisationController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/ObjectCustomisation/ObjectCustomisationItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using ZRGameplay::ObjectCustomisationController;
using ZRGameplay::ObjectCustomisationItem;

// Paint (one worn at a time): white (default), blue. Lights (several worn): roof (default), grille.
class ObjectCustomisationControllerTest : public zrtest::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        const Category paint = AddCategory("paint");
        const Category lights = AddCategory("lights", true);
        AddItem("white", paint, {.isDefault = true});
        AddItem("blue", paint);
        AddItem("roof", lights, {.isDefault = true});
        AddItem("grille", lights);
    }

    // A model with a part per id, in order; the parts start shown, as a template builds them.
    ObjectCustomisationController& MakeModel(const std::vector<std::string>& partIds) {
        engine::GameObject* root = engine::GameObject::Create("Model");
        root->SetActive(false);
        for (const std::string& clientID : partIds) {
            engine::GameObject* part = engine::GameObject::Create(clientID);
            part->transform()->SetParent(root->transform(), false);
            part->AddComponent<ObjectCustomisationItem>()->SetData(ItemWithId(clientID));
        }
        auto* controller = root->AddComponent<ObjectCustomisationController>();
        root->SetActive(true);
        return *controller;
    }

    // A previous run that wore blue paint and both lights, ended before this start.
    void SaveBlueWithBothLights() {
        Manager& manager = StartManager();
        for (const char* id : {"blue", "grille"}) manager.UnlockCustomisationWithClientID(id, true);
        engine::Object::Destroy(manager.gameObject());
        RunFrames(1);
    }

    [[nodiscard]] Item ItemWithId(const std::string& clientID) const {
        for (const Item& item : m_items)
            if (item->clientID == clientID) return item;
        return nullptr;
    }

    [[nodiscard]] static std::vector<bool> Shown(const ObjectCustomisationController& model,
                                                 const std::vector<std::string>& partIds) {
        std::vector<bool> shown;
        for (const std::string& clientID : partIds)
            for (const ObjectCustomisationItem* part : model.PartsOf(clientID))
                shown.push_back(part->gameObject()->activeSelf());
        return shown;
    }
};

TEST_F(ObjectCustomisationControllerTest, TheSavedCosmeticsShowFromTheFirstFrameWhicheverWakesFirst) {
    SaveBlueWithBothLights();
    const std::vector<std::string> parts{"white", "blue", "roof", "grille"};
    const std::vector<bool> saved{false, true, true, true};

    // As in the game scene: the manager wakes, then the model, and only then does the manager read the save.
    WakeManager();
    const ObjectCustomisationController& modelAfter = MakeModel(parts);
    RunFrames(1);
    EXPECT_EQ(Shown(modelAfter, parts), saved);

    // A model that wakes before any manager exists.
    engine::Object::Destroy(Manager::Instance()->gameObject());
    RunFrames(1);
    const ObjectCustomisationController& modelBefore = MakeModel(parts);
    WakeManager();
    RunFrames(1);
    EXPECT_EQ(Shown(modelBefore, parts), saved);
}

TEST_F(ObjectCustomisationControllerTest, EveryEquipRefreshesEveryPartAndPartsOfOneItemMoveTogether) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("blue", false);
    manager.UnlockCustomisationWithClientID("grille", false);
    const std::vector<std::string> parts{"white", "blue", "roof", "grille"};
    ObjectCustomisationController& model = MakeModel({"white", "blue", "roof", "grille", "blue"});
    ASSERT_EQ(model.PartsOf("blue").size(), 2u);
    EXPECT_EQ(Shown(model, parts), (std::vector<bool>{true, false, false, true, false}));

    manager.EquipCustomisationWithClientId("blue");
    EXPECT_EQ(Shown(model, parts), (std::vector<bool>{false, true, true, true, false}));
    // The multi-equip toggle takes the roof lights off, and the part goes at once.
    manager.EquipCustomisationWithClientId("roof");
    EXPECT_EQ(Shown(model, parts), (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(model.GetCurrentCustomization(), model.PartsOf("blue").front()->gameObject());
}

TEST_F(ObjectCustomisationControllerTest, APartLeftToTheGameOrCleanedNoLongerFollowsTheEquips) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("blue", false);
    ObjectCustomisationController& model = MakeModel({"white", "blue"});
    ObjectCustomisationItem& white = *model.PartsOf("white").front();
    ObjectCustomisationItem& blue = *model.PartsOf("blue").front();
    blue.SetAutomaticallyUpdate(false);
    blue.ManuallyUpdate(true);
    white.Clean();

    manager.EquipCustomisationWithClientId("blue");
    EXPECT_TRUE(white.gameObject()->activeSelf()) << "a cleaned part listens no more";
    manager.EquipCustomisationWithClientId("white");
    EXPECT_TRUE(blue.gameObject()->activeSelf()) << "a manual part keeps what it was given";
    white.ManuallyUpdate(false);
    blue.ManuallyUpdate(false);
    EXPECT_EQ(model.GetCurrentCustomization(), nullptr);
}

}  // namespace
