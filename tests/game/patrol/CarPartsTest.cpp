// The parts a traffic car template carries, reached through the car: the money truck's escape, the
// prize key and the driver's character seated for the interrogation.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/PrizeKey.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/DriverData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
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

TEST_F(CarPartsTest, AMoneyTruckEscapesThroughItsCar) {
    Car* truck = Spawn(TrafficCarTemplates::MONEY_TRUCK, Driver(1, Special::MONEY_TRUCK));
    ASSERT_TRUE(truck->GetComponent<MoneyTruck>()->IsMoneyTruck());
    truck->MoneyTruckEscape();
    EXPECT_TRUE(truck->GetComponent<MoneyTruck>()->Escaped());
    EXPECT_FLOAT_EQ(truck->GetTargetSpeed(), 200.0f);
}

TEST_F(CarPartsTest, TheKeyCarShowsItsKeyAndStartsItsFlightWhenCollected) {
    CarManager::SetCurrentCar(MakeCar<PlayerCar>(1, 0.0f, nullptr, 5.0f));
    Car* keyCar = Spawn(CarManager::CAR_NAMES[0], Driver(), true);
    const auto* key = keyCar->GetComponent<PrizeKey>();
    EXPECT_TRUE(keyCar->hasPrizeKey());
    EXPECT_TRUE(key->hasPrizeKey());
    keyCar->KeyCollected();
    EXPECT_TRUE(key->IsCollecting());
    EXPECT_FALSE(Spawn(CarManager::CAR_NAMES[0], Driver())->GetComponent<PrizeKey>()->hasPrizeKey());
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

}  // namespace
