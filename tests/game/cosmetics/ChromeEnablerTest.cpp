// The chrome reflection probes are on exactly while some category has a chrome item equipped: each
// equip marks or clears its category, and a start takes in the equipped items of the save.

#include "game/cosmetics/ChromeEnabler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/cosmetics/ProjectObjectCustomisationItemData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using ZRGameplay::ObjectCustomisationEvents;

// Paint: white (default), chrome, blue. Wheels: steel (default), chrome rims. One worn a category.
class ChromeEnablerTest : public zrtest::CosmeticsFixture {
protected:
    void SetUp() override {
        CosmeticsFixture::SetUp();
        m_paint = AddCategory("paint");
        m_wheels = AddCategory("wheels");
        AddProjectItem("white", m_paint, false)->isDefault = true;
        AddProjectItem("paint_chrome", m_paint, true);
        AddProjectItem("blue", m_paint, false);
        AddProjectItem("steel", m_wheels, false)->isDefault = true;
        AddProjectItem("wheels_chrome", m_wheels, true);
    }

    std::shared_ptr<ProjectObjectCustomisationItemData> AddProjectItem(const std::string& clientID,
                                                                       const Category& category, bool isChrome) {
        auto item = std::make_shared<ProjectObjectCustomisationItemData>();
        item->clientID = clientID;
        item->SetCategory(category);
        item->isChrome = isChrome;
        m_items.push_back(item);
        return item;
    }

    // The model with its probes, off as the content builds them; it wakes once set up, as a
    // template's objects do.
    ChromeEnabler& MakeModel() {
        m_probes = engine::GameObject::Create("ReflectionProbes");
        m_probes->SetActive(false);
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->SetActive(false);
        auto* enabler = car->AddComponent<ChromeEnabler>();
        enabler->SetReflectionProbes(m_probes);
        car->SetActive(true);
        return *enabler;
    }

    Category m_paint;
    Category m_wheels;
    engine::GameObject* m_probes = nullptr;
};

TEST_F(ChromeEnablerTest, EachCategoryHoldsItsChromeMarkUntilAPlainItemOfItIsEquipped) {
    struct Step {
        const char* equip;
        std::vector<Category> chromeBits;
        bool probesOn;
    };
    const std::vector<Step> steps{
        {"paint_chrome", {m_paint}, true},
        {"wheels_chrome", {m_paint, m_wheels}, true},
        {"blue", {m_wheels}, true},
        {"paint_chrome", {m_wheels, m_paint}, true},
        {"white", {m_wheels}, true},
        {"steel", {}, false},
    };
    Manager& manager = StartManager();
    ChromeEnabler& enabler = MakeModel();
    RunFrames(1);
    for (const Step& step : steps) {
        manager.UnlockCustomisationWithClientID(step.equip, true);
        EXPECT_EQ(enabler.ChromeBits(), step.chromeBits) << "after " << step.equip;
        EXPECT_EQ(m_probes->activeSelf(), step.probesOn) << "after " << step.equip;
    }

    ObjectCustomisationEvents::SendItemEquipped(nullptr);
    EXPECT_TRUE(enabler.ChromeBits().empty()) << "an equip of nothing changes no category";
}

TEST_F(ChromeEnablerTest, AChromeItemWornInAnEarlierRunTurnsTheProbesOnAtTheStart) {
    Manager& previous = StartManager();
    previous.UnlockCustomisationWithClientID("wheels_chrome", true);
    engine::Object::Destroy(previous.gameObject());
    RunFrames(1);

    // As in the game scene: the manager wakes, then the model, and only then is the save read.
    WakeManager();
    ChromeEnabler& enabler = MakeModel();
    EXPECT_FALSE(m_probes->activeSelf());
    RunFrames(1);
    EXPECT_EQ(enabler.ChromeBits(), std::vector<Category>{m_wheels});
    EXPECT_TRUE(m_probes->activeSelf());
}

TEST_F(ChromeEnablerTest, AModelMadeWhileChromeIsWornShowsItsProbesAtOnce) {
    Manager& manager = StartManager();
    manager.UnlockCustomisationWithClientID("paint_chrome", true);
    const ChromeEnabler& enabler = MakeModel();
    EXPECT_EQ(enabler.ChromeBits(), std::vector<Category>{m_paint});
    EXPECT_TRUE(m_probes->activeSelf());
}

}  // namespace
