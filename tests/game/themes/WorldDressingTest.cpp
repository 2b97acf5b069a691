// The scene components that dress the world for the lighting and theme: street lights and
// headlights by lighting, the road's material, snow by theme, the skyline that follows its target
// and steps aside for the VIP mode, and the VIP scenery with banners and fog off while it lives.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/modes/helicopter/VIPSceneSpawner.h"
#include "game/themes/HeadlightController.h"
#include "game/themes/LightController.h"
#include "game/themes/LightingRoadMaterialSwitcher.h"
#include "game/themes/Skyline.h"
#include "game/themes/Snow.h"
#include "game/themes/ThemeManager.h"
#include "game/themes/data/ThemeData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

using engine::GameObject;

// Sets up a world with its own assets folder and theme manager. The components take the active
// lighting as they come to life, so a test calls Light before it builds one.
class WorldDressingTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created after the engine is set up and removed after it is torn down, so the files are
        // there for as long as scene objects exist.
        m_assets.emplace();
        m_themes = ThemeManager::Instance();
    }
    void TearDown() override {
        // Drops the ads service that the VIP test registers, so it does not stay on for the next
        // test.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
        m_assets.reset();
    }

    // Makes this the active lighting, as the VIP mode's lighting.
    void Light(LightingType type, bool streetLights = false, std::string roadMaterial = {}) {
        // Takes the VIP route because it accepts a lighting object directly, so no theme or
        // lighting file has to be written.
        auto lighting = std::make_shared<LightingScriptable>();
        lighting->lightingType = type;
        lighting->headlightsAndStreetLights = streetLights;
        // Without a material argument the reference names no material, which is the case where a
        // road keeps its own.
        lighting->roadMaterial = engine::ResourceRef<engine::Material>(std::move(roadMaterial));
        m_themes->SetVipLighting(std::move(lighting));
        m_themes->SetupVIPLighting();
    }
    // A copy of a template whose builder sets the component up, as scene settings are set before
    // the component wakes.
    static GameObject* Build(const std::string& path, engine::Template::Builder builder) {
        return engine::Object::Instantiate(engine::TemplateRegistry::Register(path, std::move(builder)));
    }

    std::optional<zrtest::TempAssetsFolder> m_assets;
    ThemeManager* m_themes = nullptr;
};

// When hasLighting is false, no lighting is set at all and streetLights has no effect.
struct StreetLightCase {
    const char* name;
    bool hasLighting;
    bool streetLights;
    bool shown;
};

class StreetLightTest : public WorldDressingTest, public testing::WithParamInterface<StreetLightCase> {};

TEST_P(StreetLightTest, ShownOnlyUnderALightingWithStreetLights) {
    const StreetLightCase& c = GetParam();
    if (c.hasLighting) Light(LightingType::NIGHT, c.streetLights);
    // Starts listening only after the lighting is set, so a message found here comes from the
    // controller's own start.
    const zrtest::SdkLogCapture log;
    GameObject* lights = GameObject::Create("StreetLights");
    // The object is already active, so the controller decides while it is being added; no frame is
    // run before the checks.
    lights->AddComponent<LightController>();
    EXPECT_EQ(lights->activeSelf(), c.shown);
    EXPECT_EQ(log.Contains("Lighting data is null"), !c.hasLighting);
}

// Without any lighting the lamps stay as they were, on, and the problem is only logged.
INSTANTIATE_TEST_SUITE_P(Lightings, StreetLightTest,
                         testing::Values(StreetLightCase{"StreetLightsOn", true, true, true},
                                         StreetLightCase{"StreetLightsOff", true, false, false},
                                         StreetLightCase{"NoLighting", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldDressingTest, EachHeadlightShowsOnlyUnderItsLightingTypes) {
    Light(LightingType::SUNSET);
    GameObject* day = GameObject::Create("Day");
    GameObject* evening = GameObject::Create("Evening");
    Build("Car", [day, evening](GameObject& root) {
        // The two light objects are not children of the car; the controller switches whatever
        // objects it is given. Sunset is missing from the first list and present in the second, so
        // the day object goes off and the evening one stays on.
        root.AddComponent<HeadlightController>()->SetData(
            {{{LightingType::DAY}, day}, {{LightingType::SUNSET, LightingType::NIGHT}, evening}});
    });
    EXPECT_FALSE(day->activeSelf());
    EXPECT_TRUE(evening->activeSelf());
}

TEST_F(WorldDressingTest, TheRoadSlotTakesTheLightingsRoadMaterialAndKeepsItsOwnWithoutOne) {
    // An empty object is enough, because the test asks only for the material's name, and that
    // comes from the path.
    m_assets->Write("Materials/Night.json", "{}");
    auto body = std::make_shared<engine::Material>("Body");
    auto road = std::make_shared<engine::Material>("Road");
    // Slot 0 is the body and slot 1 the road. Index 1 picks the slot to replace, so the body must
    // come through untouched. Both roads are made from the same two materials.
    const auto makeRoad = [&] {
        return Build("Road", [&](GameObject& root) {
            root.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({body, road});
            root.AddComponent<LightingRoadMaterialSwitcher>()->SetIndex(1);
        });
    };

    Light(LightingType::NIGHT, false, "Materials/Night");
    const engine::Ref<GameObject> night = makeRoad();
    // The first road gets its frame before the lighting changes to day, so it has settled on the
    // night material by then. Its slot is read only afterwards, which also shows that the later
    // change does not reach it.
    RunFrames(1);
    Light(LightingType::DAY);
    const engine::Ref<GameObject> day = makeRoad();
    RunFrames(1);

    const auto& nightMaterials = night->GetComponent<engine::MeshRenderer>()->sharedMaterials();
    EXPECT_EQ(nightMaterials[0], body);
    EXPECT_EQ(nightMaterials[1]->name, "Night");
    // Compares pointers, so the slot must hold the very material it was built with and not merely
    // one of the same name.
    EXPECT_EQ(day->GetComponent<engine::MeshRenderer>()->sharedMaterials()[1], road);
}

TEST_F(WorldDressingTest, SnowShowsOnlyWhileItsThemeIsSelected) {
    auto winter = std::make_shared<ThemeData>();
    winter->clientID = "Winter";
    ThemeData city;
    city.clientID = "City";
    // The builder's capture shares ownership of the winter theme, so the template can still use it
    // whenever a copy is made.
    GameObject* snow = Build("Snow", [winter](GameObject& root) { root.AddComponent<Snow>()->SetSnowTheme(winter); });
    RunFrames(1);
    EXPECT_FALSE(snow->activeSelf());  // no theme is active yet

    // The snow object is switched off at this point, so its component has to go on hearing events
    // while inactive, or the snow could never come back.
    GameplayEvents::SendThemeSelected(winter.get());
    EXPECT_TRUE(snow->activeSelf());
    GameplayEvents::SendThemeSelected(&city);
    EXPECT_FALSE(snow->activeSelf());
}

TEST_F(WorldDressingTest, TheSkylineFollowsItsTargetAndStepsAsideForTheVIPMode) {
    GameObject* target = GameObject::Create("Camera");
    auto* skyline = GameObject::Create("SkyLine")->AddComponent<Skyline>();
    skyline->SetTarget(target->transform());
    target->transform()->SetPosition(engine::Vector3(0.0f, 2.0f, 40.0f));
    // The target moved after it was set, so the skyline has to pick up the new position during the
    // frame.
    RunFrames(1);
    EXPECT_EQ(skyline->transform()->position(), engine::Vector3(0.0f, 2.0f, 40.0f));

    GameplayEvents::SendMinigameStarted(MinigameType::VIP);
    EXPECT_FALSE(skyline->gameObject()->activeSelf());
    // The skyline is hidden now and still has to hear this event, as it is the start of another
    // mode that brings it back.
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    EXPECT_TRUE(skyline->gameObject()->activeSelf());
}

// Records whether banners are on.
class BannerSwitch : public ZRCore::Umbrella::AdsAccess {
public:
    BannerSwitch() : AdsAccess(nullptr) {}
    // Keeps each call in order, so a test sees a repeated or missing switch and not just the last
    // state.
    void SetBannerAdsEnabled(bool enabled) override { switches.push_back(enabled); }
    std::vector<bool> switches;
};

TEST_F(WorldDressingTest, TheVIPSceneryLivesFarAwayWithBannersAndFogOffUntilTheSpawnerGoes) {
    auto banners = std::make_unique<BannerSwitch>();
    // Taken before the pointer is moved away. The move hands over ownership without moving the
    // object, so the reference stays good while the umbrella keeps it.
    const BannerSwitch& switches = *banners;
    ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(banners));
    const auto scenery = engine::TemplateRegistry::Register("VIP/Scenery", [](GameObject&) {});
    // Fog starts on, so both turning it off and putting it back are visible changes.
    engine::RenderSettings::SetFog(true);

    GameObject* spawner =
        Build("VIP/Spawner", [scenery](GameObject& root) { root.AddComponent<VIPSceneSpawner>()->SetScene(scenery); });
    // The copy is named after the last part of the template path plus "(Clone)". It is held in a
    // Ref because that turns empty once the object is destroyed, which the check after the
    // spawner's end relies on.
    const engine::Ref<GameObject> copy = GameObject::Find("Scenery(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(VIPSceneSpawner::SPAWN_COORDINATE));
    // With no parent, the scenery is not removed along with the spawner's children; the spawner
    // has to destroy it itself.
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_FALSE(engine::RenderSettings::fog());
    EXPECT_EQ(switches.switches, std::vector<bool>{false});

    engine::Object::Destroy(spawner);
    // Destruction takes effect as the frame runs, so the checks have to wait for it.
    RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(engine::RenderSettings::fog());
    // One switch off and one back on, with nothing repeated in between.
    EXPECT_EQ(switches.switches, (std::vector<bool>{false, true}));
}

}  // namespace
