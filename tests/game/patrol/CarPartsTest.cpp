// The parts a traffic car template carries, reached through the car: the money truck's escape, the
// prize key, the driver's character seated for the interrogation and the chase's target marker.

#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/facade/Zarrow.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/ChaseText.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/PrizeKey.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/Transform.h"
#include "tests/game/patrol/TrafficFixture.h"

namespace {

using Special = DriverData::SpecialDrivers;

class CarPartsTest : public zrtest::TrafficFixture {
protected:
    static Car* Spawn(std::string_view name, std::shared_ptr<DriverData> driver, bool hasKey = false) {
        const auto carTemplate =
            engine::TemplateRegistry::Find(std::string(CarManager::CARS_PATH) + std::string(name));
        Car* car = engine::Object::Instantiate<Car>(carTemplate);
        car->ConfigCar(std::move(driver), 1, hasKey);
        return car;
    }
};

// The truck's escape drives its car: it speeds off from where it was, and it leaves the road once
// the escape has lasted the truck's destroy time (6 s).
TEST_F(CarPartsTest, AMoneyTruckEscapesThroughItsCarAndLeavesTheRoad) {
    Car* truck = Spawn(TrafficCarTemplates::MONEY_TRUCK, Driver(1, Special::MONEY_TRUCK));
    const engine::Ref<Car> onTheRoad = truck;
    RunFor(0.5f);
    const float speedBefore = truck->GetCurrentSpeed();
    const float zBefore = truck->transform()->position().z;

    truck->MoneyTruckEscape();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(truck->GetTargetSpeed(), 200.0f);
    EXPECT_GT(truck->GetCurrentSpeed(), speedBefore + 1.0f);
    EXPECT_GT(truck->transform()->position().z, zBefore + speedBefore);

    RunFor(4.8f);
    EXPECT_TRUE(onTheRoad);
    RunFor(0.4f);
    EXPECT_FALSE(onTheRoad);
}

// A key car shows its key; once collected the key rises, flies back to the patrol car and is
// picked up there (hidden). A car without a key shows none.
TEST_F(CarPartsTest, TheKeyCarShowsItsKeyWhichFliesToThePatrolCarWhenCollected) {
    PlayerCar* player = MakeCar<PlayerCar>(1, -20.0f, nullptr, 5.0f);
    CarManager::SetCurrentCar(player);
    Car* keyCar = Spawn(CarManager::CAR_NAMES[0], Driver(), true);
    engine::GameObject* key = keyCar->transform()->Find("PrizeKeyObject")->gameObject();
    EXPECT_TRUE(keyCar->hasPrizeKey());
    EXPECT_TRUE(key->activeSelf());
    Car* plainCar = Spawn(CarManager::CAR_NAMES[0], Driver());
    EXPECT_FALSE(plainCar->hasPrizeKey());
    EXPECT_FALSE(plainCar->transform()->Find("PrizeKeyObject")->gameObject()->activeSelf());

    const float startY = key->transform()->position().y;
    const float gap = std::abs(keyCar->transform()->position().z - player->transform()->position().z);
    keyCar->KeyCollected();
    RunFor(0.6f);  // risen and hovering, part of the way back
    EXPECT_NEAR(key->transform()->position().y, startY + 2.0f, 0.01f);
    const float gapNow = std::abs(key->transform()->position().z - player->transform()->position().z);
    EXPECT_GT(gapNow, 0.1f);
    EXPECT_LT(gapNow, gap - 1.0f);

    RunFor(1.0f);
    EXPECT_FALSE(key->activeSelf()) << "picked up at the patrol car";
    EXPECT_FALSE(keyCar->GetComponent<PrizeKey>()->IsCollecting());
}

TEST_F(CarPartsTest, TheDriversCharacterIsSeatedInPlaceOfTheStandIn) {
    engine::TemplateRegistry::Register(std::string(DriverData::CHARACTER_PATH) + "Bob", [](engine::GameObject& root) {
        root.AddComponent<CharacterController>();
    });
    auto driver = Driver();
    driver->m_characterOverrideName = "Bob";
    Car* car = Spawn(CarManager::CAR_NAMES[0], driver);
    CharacterController* character = car->SetIdleAndSpawnCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->transform()->parent()->gameObject()->name(), "CharacterSpawnPoint");
    EXPECT_EQ(car->Character(), character);
    EXPECT_FALSE(car->transform()->Find("TempCharacter")->gameObject()->activeSelf());
}

TEST_F(CarPartsTest, ACarWithoutADriverCharacterSeatsNoOne) {
    Car* car = Spawn(CarManager::CAR_NAMES[0], nullptr);
    EXPECT_EQ(car->SetIdleAndSpawnCharacter(), nullptr);
    EXPECT_TRUE(m_sdkLog.Contains("no one to seat"));
}

// The chase shows the chased car's target marker, and with it the localised label over the car.
TEST_F(CarPartsTest, TheChasedCarsMarkerShowsTheChaseCarLabel) {
    Car* car = Spawn(CarManager::CAR_NAMES[0], Driver());
    engine::Transform* marker = car->transform()->Find("Target");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "hidden until a chase";
    car->EnableTarget(true);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    const auto* label = marker->Find("ChaseText")->gameObject()->GetComponent<engine::TextMesh>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), Zarrow::GetLocalisedText(std::string(ChaseText::LOCALISATION_KEY)));
    EXPECT_FALSE(label->text().empty());
}

}  // namespace
