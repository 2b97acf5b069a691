/*
 * Exercises a number plate component on a car, and the pool that supplies plate texts, against
 * objects built in code on the driver fixture. The plate tests start with the plate on its
 * scannable layer and one loaded driver, then call the plate or send static gameplay events and
 * read back its layer, text and recorded driver. A chase's end is answered with a delay, so those
 * tests advance time with RunFor before looking. The pool tests need no car and talk to the
 * manager alone.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/patrol/Car.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/NumberPlateManager.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "tests/game/patrol/drivers/DriverFixture.h"

namespace {

using engine::GameObject;

constexpr int PLATE_LAYER = 9;

// A car with a plate object (and a child) showing a random good driver's plate.
class NumberPlateTest : public zrtest::DriverFixture {
protected:
    // The layer names are registered before SetLayers and SetLayerToNumberPlate use them, so that
    // the plate's layer name stands for the index OnPlateLayer compares with.
    void SetUp() override {
        DriverFixture::SetUp();
        engine::LayerMask::SetLayerName(0, std::string(Layers::DEFAULT));
        engine::LayerMask::SetLayerName(PLATE_LAYER, std::string(Layers::NUMBER_PLATE));
        WriteDriver("Drivers/Good/A", R"("randomDriver": 0, "numberPlate": "KX 12", "m_characterOverrideName": "None")");
        RandomDriverManager::Instance()->SetDrivers({"Drivers/Good/A", "Drivers/Good/B"}, {}, {});

        GameObject* carObject = GameObject::Create("Car");
        m_collider = carObject->AddComponent<engine::BoxCollider>();
        m_car = carObject->AddComponent<Car>();
        m_plateObject = GameObject::Create("Plate");
        // Being a child of the car is what makes the plate die when a test destroys the car.
        m_plateObject->transform()->SetParent(carObject->transform(), false);
        m_plateChild = GameObject::Create("Bolt");
        m_plateChild->transform()->SetParent(m_plateObject->transform(), false);
        m_text = m_plateObject->AddComponent<engine::TextMesh>();
        m_plate = m_plateObject->AddComponent<NumberPlate>();
        m_plate->SetNumberPlateText(m_text);
        m_plate->SetLayers(std::string(Layers::NUMBER_PLATE), std::string(Layers::DEFAULT));
        // Every test begins with a scannable plate, so a chase has a layer to take away.
        m_plate->SetLayerToNumberPlate();
        // Built last because it takes the car. The optional puts off construction until then, and
        // its address stays valid for the plate as long as the fixture lives.
        m_driver.emplace(Load("Drivers/Good/A"), m_car);
    }
    // Needs both the plate and its child on the layer, so a return that skipped the child fails.
    // The negated checks pass as soon as one of the two has left.
    [[nodiscard]] bool OnPlateLayer() const {
        return m_plateObject->layer() == PLATE_LAYER && m_plateChild->layer() == PLATE_LAYER;
    }

    engine::BoxCollider* m_collider = nullptr;
    Car* m_car = nullptr;
    GameObject* m_plateObject = nullptr;
    GameObject* m_plateChild = nullptr;
    engine::TextMesh* m_text = nullptr;
    NumberPlate* m_plate = nullptr;
    std::optional<Driver> m_driver;
};

TEST_F(NumberPlateTest, ConfigShowsTheDriversPlateAndLeadsTheScannerToTheCar) {
    // Both are switched off first, so the checks below pass only if Config turns them on.
    m_plateObject->SetActive(false);
    m_text->SetEnabled(false);

    m_plate->Config(&*m_driver);

    EXPECT_TRUE(m_plateObject->activeSelf());
    EXPECT_TRUE(m_text->enabled());
    EXPECT_EQ(m_text->text(), "KX 12");
    EXPECT_EQ(m_plate->driver(), &*m_driver);
    EXPECT_EQ(m_plate->GetCarCollider(), m_collider);
}

// A car that flees marks its plate too: the driver counts as used though nobody scanned it.
TEST_F(NumberPlateTest, APlateMarkedScannedRemembersItsRandomDriver) {
    m_plate->Config(&*m_driver);
    m_plate->SetScanPercentage(0.4f);

    m_plate->SetAsScanned();

    EXPECT_TRUE(m_plate->HasBeenScanned());
    EXPECT_FLOAT_EQ(m_plate->GetScanPercentage(), 0.4f);
    // Comparing the whole list also rules out a second entry, such as the other good driver or the
    // same one twice.
    EXPECT_EQ(BucketGameplay::GetRandomDriversUsed("GOOD", {}), std::vector<std::string>{"Drivers/Good/A"});
}

struct ChaseEndCase {
    const char* name;
    std::function<void()> end;
};

class NumberPlateChaseTest : public NumberPlateTest, public testing::WithParamInterface<ChaseEndCase> {};

TEST_P(NumberPlateChaseTest, PlatesLeaveTheScannableLayerDuringAChaseAndComeBackASecondAfterIt) {
    // Another minigame's start must leave the layer alone; only the chase below moves the plate.
    GameplayEvents::SendMinigameStarted(MinigameType::PATROL);
    EXPECT_TRUE(OnPlateLayer());
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    EXPECT_FALSE(OnPlateLayer());

    GetParam().end();
    // The two waits bracket the one-second delay: at 0.9 s the plate is still away, at 1.1 s it is
    // back.
    RunFor(0.9f);
    EXPECT_FALSE(OnPlateLayer());
    RunFor(0.2f);
    EXPECT_TRUE(OnPlateLayer());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NumberPlateChaseTest,
    testing::Values(ChaseEndCase{"Complete", [] { GameplayEvents::SendMinigameComplete(MinigameType::CHASE); }},
                    ChaseEndCase{"Lost", [] { GameplayEvents::SendMinigameLoseEvent(); }}),
    [](const testing::TestParamInfo<ChaseEndCase>& info) { return info.param.name; });

// The plate's delayed return to its layer must die with it, and so must its listening: neither may
// reach the freed plate (the sanitizers see such a touch) nor fault at the component's boundary.
TEST_F(NumberPlateTest, APlateDestroyedBeforeItsDelayStaysGone) {
    GameplayEvents::SendMinigameStarted(MinigameType::CHASE);
    // One of the listeners counted here is the plate, so the count expected after its death is one
    // lower. It has to be taken while the plate still lives.
    const std::size_t listenersWithoutThePlate = GameplayEvents::MinigameLose().SubscriberCount() - 1;
    GameplayEvents::SendMinigameLoseEvent();
    // The Ref turns false once its object is destroyed, where the raw fixture pointer would just
    // dangle.
    const engine::Ref<GameObject> plate = m_plateObject;
    engine::Object::Destroy(m_car->gameObject());
    RunFor(1.5f);
    EXPECT_FALSE(plate);
    EXPECT_EQ(GameplayEvents::MinigameLose().SubscriberCount(), listenersWithoutThePlate);

    // Raised again with the plate gone, so a listener left behind would be called now.
    GameplayEvents::SendMinigameLoseEvent();
    RunFor(1.5f);
    EXPECT_EQ(m_log.Count(engine::LogType::Exception), 0);
}

class NumberPlateManagerTest : public zrtest::DriverFixture {};

TEST_F(NumberPlateManagerTest, ThePoolIsShuffledOnceAndHandedOutInThatOrderAgainAndAgain) {
    NumberPlateManager* pool =
        MakeManager<NumberPlateManager>([](NumberPlateManager& m) { m.SetPlates({"A", "B", "C", "D"}); });
    std::vector<std::string> plates;
    // Eight draws from four plates make two rounds. With a shuffle of C, A, D, B the draws are C,
    // A, D, B, C, A, D, B: the first half is some permutation of the pool and the second half
    // repeats it exactly.
    for (int i = 0; i < 8; ++i) plates.push_back(pool->GetPlate());

    EXPECT_TRUE(std::is_permutation(plates.begin(), plates.begin() + 4, std::vector<std::string>{"A", "B", "C", "D"}.begin()));
    EXPECT_TRUE(std::equal(plates.begin(), plates.begin() + 4, plates.begin() + 4));
}

TEST_F(NumberPlateManagerTest, AnEmptyPoolGivesNoPlateAndSaysSo) {
    EXPECT_EQ(NumberPlateManager::Instance()->GetPlate(), "");
    EXPECT_TRUE(Logged("The number plate pool is empty"));
}

}  // namespace
