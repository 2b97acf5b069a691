// A patrol level of the real game, booted offline with the shipped content: the level played
// through by hand, and a seeded level whose world after a fixed number of frames must hash to a
// stored value, so that any change in what a level does shows.
//
// After a change that is meant to alter what a level does, run the determinism test, read the
// new hash it prints and store it in WORLD_HASH with the change.

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/drivers/Driver.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/progression/ProgressionManager.h"
#include "game/scanner/ScannerController.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

using States = ScannerController::ScannerStates;
using Cop = PlayerCar::CopCarState;

constexpr int SEED = 20240501;
// Long enough for a first boot to wait out its maximum loading time and settle in the game scene.
constexpr int BOOT_FRAMES = 900;
constexpr int LEVEL_FRAMES = 600;
constexpr std::uint64_t WORLD_HASH = 6419726917343065655ull;
constexpr int FINGER = 1;
constexpr float DISTANCE_AHEAD = 20.0f;

// FNV-1a over the text: stable across runs and platforms.
std::uint64_t HashOf(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

class EndToEndLevelTest : public zrtest::OfflineBootTest {
protected:
    void SetUp() override {
        ZRCore::Random::InitState(SEED);
        OfflineBootTest::SetUp();
    }

    // Boots for a fixed number of frames, answering the terms of use as the player would.
    void Boot() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        for (int frame = 0; frame < BOOT_FRAMES; ++frame) {
            RunFrames(1);
            zrtest::AcceptTermsOfUse();
        }
        ASSERT_TRUE(zrtest::LoadingCompleted());
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Scanner(), nullptr);
    }
    // The start screen's play: the patrol plays and its scanner fades in.
    void StartLevel() {
        GameManager::Instance()->StartGame();
        RunFor(1.0f);
    }

    [[nodiscard]] static PlayerCar* Player() { return CarManager::GetCurrentPlayerCar(); }
    [[nodiscard]] static ScannerController* Scanner() { return Player() ? Player()->Scanner() : nullptr; }
    [[nodiscard]] static std::vector<Car*> Traffic() {
        const auto* manager = engine::Object::FindObjectOfType<CarManager>();
        return manager ? manager->SpawnedCars() : std::vector<Car*>{};
    }

    // A traffic car put straight ahead of the patrol car, in its line.
    static void PutAhead(Car& car) {
        engine::Vector3 ahead = Player()->body()->position();
        ahead.z += DISTANCE_AHEAD;
        car.body()->SetPosition(ahead);
        car.transform()->SetPosition(ahead);
    }
    // Holds a finger on the screen until the car ahead is scanned.
    static bool Scan(Car& car) {
        PutAhead(car);
        engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
        for (int frame = 0; frame < 300 && Scanner()->CurrentState() != States::SCANNED; ++frame) RunFrames(1);
        engine::Input::ReleaseFinger(FINGER);
        return Scanner()->CurrentState() == States::SCANNED && Scanner()->TargetNumberPlate() &&
               Scanner()->TargetNumberPlate()->driver() == car.CarDriver();
    }
    // The first traffic car whose driver has (or has not) a bad crime.
    static Car* CarWithBadCrime(bool bad) {
        for (Car* car : Traffic())
            if (car->CarDriver() && (car->CarDriver()->NumOfCrimesInCategory(CrimeType::BAD) > 0) == bad) return car;
        return nullptr;
    }
    [[nodiscard]] static int CurrentLevel() {
        const auto* gameCore = ZRCore::Umbrella::GameCore();
        return gameCore && gameCore->ProgressManager() ? gameCore->ProgressManager()->GetCurrentLevel() : 0;
    }
    static void Press(PlayerChoice choice) { GameplayEvents::SendUIButtonPressEvent(choice, MinigameType::PATROL); }

    // Every car's place, speed and lane, the patrol car's and the scanner's states and the bar.
    [[nodiscard]] static std::string World() {
        std::string text;
        for (const Car* car : Traffic()) {
            const engine::Vector3 at = car->transform()->position();
            text += fmt::format("car {} {:.4f} {:.4f} {:.4f} speed {:.4f} lane {}\n", car->gameObject()->name(), at.x,
                                at.y, at.z, car->Speed(), car->CurrentLane());
        }
        const engine::Vector3 at = Player()->transform()->position();
        text += fmt::format("player {:.4f} {:.4f} {:.4f} state {}\n", at.x, at.y, at.z,
                            static_cast<int>(Player()->GetCurrentState()));
        text += fmt::format("scanner {} fill {:.4f}\n", static_cast<int>(Scanner()->CurrentState()),
                            Scanner()->ScanProgress());
        text += fmt::format("progress {:.4f}\n", ProgressionManager::Instance()->LevelProgressionPercent());
        return text;
    }
};

TEST_F(EndToEndLevelTest, ASeededLevelAlwaysLeavesTheSameWorld) {
    Boot();
    StartLevel();
    RunFrames(LEVEL_FRAMES);
    const std::string world = World();
    EXPECT_EQ(HashOf(world), WORLD_HASH) << "the world after " << LEVEL_FRAMES << " frames now hashes to "
                                         << HashOf(world) << ":\n"
                                         << world;
}

// Disabled until the game has what the level needs after a stop: the interrogation play mode (its
// scene is not registered yet, so a pulled-over or rammed driver never reaches the decision that
// fills the bar).
TEST_F(EndToEndLevelTest, DISABLED_AWholePatrolLevelPlaysToItsEnd) {
    Boot();
    StartLevel();
    ASSERT_EQ(Scanner()->CurrentState(), States::SEARCHING);
    ASSERT_FALSE(Scanner()->IsFadedOut());

    // A good driver is scanned and let go: the bar grows.
    Car* good = CarWithBadCrime(false);
    ASSERT_NE(good, nullptr);
    ASSERT_TRUE(Scan(*good));
    Press(PlayerChoice::LET_GO);
    RunFor(3.0f);
    EXPECT_GT(ProgressionManager::Instance()->LevelProgressionPercent(), 0.0f);
    EXPECT_EQ(Scanner()->CurrentState(), States::SEARCHING);

    // A bad driver is scanned and asked to pull over until the patrol car stops it.
    Car* bad = CarWithBadCrime(true);
    ASSERT_NE(bad, nullptr);
    ASSERT_TRUE(Scan(*bad));
    int compliant = 0;
    auto compiling = GameplayEvents::DriverCompiling().Subscribe([&compliant] { ++compliant; });
    for (int press = 0; press < 4 && Player()->GetCurrentState() != Cop::PULLOVER; ++press) {
        Press(PlayerChoice::PA);
        RunFor(3.0f);
    }
    EXPECT_GT(compliant, 0);
    EXPECT_EQ(Scanner()->CurrentState(), States::WAITING);

    // Back on patrol, another driver is rammed.
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return Player()->GetCurrentState() == Cop::PATROL; }));
    RunFor(2.0f);
    Car* rammed = CarWithBadCrime(true);
    ASSERT_NE(rammed, nullptr);
    ASSERT_TRUE(Scan(*rammed));
    Press(PlayerChoice::RAM);
    bool finished = false;
    auto ram = GameplayEvents::FinishedRam().Subscribe([&finished] { finished = true; });
    ASSERT_TRUE(zrtest::RunFramesUntil([&finished] { return finished; }));

    // The decisions fill the bar and the level completes.
    const int level = CurrentLevel();
    ASSERT_TRUE(zrtest::RunFramesUntil([level] { return CurrentLevel() > level; }));
}

}  // namespace
