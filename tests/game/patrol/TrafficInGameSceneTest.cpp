// The traffic of a real boot: the game scene names the project's layers, so the patrol level's
// cars are on the "Car" layer and one car's sensor sees the car ahead of it.

#include <gtest/gtest.h>

#include "game/config/Layers.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/CarSensor.h"
#include "game/patrol/PlayerCar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

class TrafficInGameSceneTest : public zrtest::OfflineBootTest {};

TEST_F(TrafficInGameSceneTest, TheFirstLevelHasTrafficOnTheCarLayerWhoseSensorsSeeTheCarAhead) {
    engine::SceneManager::LoadScene(BootScene::NAME);
    ASSERT_TRUE(zrtest::RunFramesUntil([] {
        zrtest::AcceptTermsOfUse();
        return zrtest::LoadingCompleted();
    }));
    const auto* manager = engine::Object::FindObjectOfType<CarManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(CarManager::GetCurrentPlayerCar(), nullptr);
    const std::vector<Car*> cars = manager->SpawnedCars();
    ASSERT_GE(cars.size(), 2u);
    EXPECT_EQ(cars[0]->gameObject()->layer(), engine::LayerMask::NameToLayer(Layers::CAR));

    // The second car just ahead of the first, in its line.
    engine::Vector3 ahead = cars[0]->body()->position();
    ahead.z += 5.0f;
    cars[1]->body()->SetPosition(ahead);
    auto* forward = cars[0]->gameObject()->GetComponentInChildren<CarSensor>();
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->IsClear(0.0f), cars[1]);
}

}  // namespace
