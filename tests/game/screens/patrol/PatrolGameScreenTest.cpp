// The patrol screen of the real game, booted offline with the shipped content and played through
// the UI inspector and the engine's input as a player (or a bot at the terminal) would: the driver
// panel and decision buttons of scanned cars, the tool locks, the scanner's aim under a finger, and
// the new-tool pop-ups at a level's end.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PullOverRequests.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/patrol/PatrolGameScreen.h"
#include "game/screens/popups/NewToolUnlockedPopUp.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

using engine::ui::Inspector;
using States = ScannerController::ScannerStates;
using Special = DriverData::SpecialDrivers;

constexpr int FINGER = 1;
constexpr float DISTANCE_AHEAD = 20.0f;
// The shipped English labels the player reads.
constexpr const char* LET_GO = "Let go";
constexpr const char* PULL_OVER = "Pull over";
constexpr const char* USE_PA = "Use the loudspeaker";
constexpr const char* RAM = "Ram";
constexpr const char* CHASE = "Chase!";
constexpr const char* ROBBER = "Chase the robber";
constexpr const char* NO_THANKS = "Maybe later";

class PatrolGameScreenTest : public zrtest::OfflineBootTest {
protected:
    // Boots into the game and starts the level, as the end-to-end test does until there is a start
    // screen to press.
    void StartLevel() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        ASSERT_TRUE(zrtest::RunFramesUntil([] {
            zrtest::AcceptTermsOfUse();
            return zrtest::LoadingCompleted() && Scanner() != nullptr;
        }));
        GameManager::Instance()->StartGame();
        RunFor(1.0f);
        ASSERT_NE(Hud(), nullptr);
        ASSERT_EQ(Scanner()->CurrentState(), States::SEARCHING);
    }

    [[nodiscard]] static PatrolGameScreen* Hud() { return engine::Object::FindObjectOfType<PatrolGameScreen>(); }
    [[nodiscard]] static PlayerCar* Player() { return CarManager::GetCurrentPlayerCar(); }
    [[nodiscard]] static ScannerController* Scanner() { return Player() ? Player()->Scanner() : nullptr; }
    // A traffic car whose driver is of that kind from now on.
    [[nodiscard]] static Car* CarOfKind(Special kind) {
        const auto* manager = engine::Object::FindObjectOfType<CarManager>();
        for (Car* car : manager ? manager->SpawnedCars() : std::vector<Car*>{}) {
            if (!car->CarDriver() || car->CarDriver()->specialDriver() == Special::MONEY_TRUCK) continue;
            auto data = std::make_shared<DriverData>(*car->driverData());
            data->specialDriver = kind;
            // A driver whom no request convinces while the ram is there to stop it.
            data->pullOverRequest = PullOverRequests::REQUESTS_NEVER_SUFFICE;
            car->OverrideCar(data);
            return car;
        }
        return nullptr;
    }
    // Puts the car ahead and keeps the scanner on its plate until it is scanned; then the buttons
    // pop up.
    static bool Scan(Car& car) {
        engine::Vector3 ahead = Player()->body()->position();
        ahead.z += DISTANCE_AHEAD;
        car.body()->SetPosition(ahead);
        car.transform()->SetPosition(ahead);
        const auto* plate = car.GetComponentInChildren<NumberPlate>();
        engine::Input::PressFinger(FINGER, Centre());
        for (int frame = 0; frame < 300 && Scanner()->CurrentState() != States::SCANNED; ++frame) {
            if (plate && Scanner()->CurrentState() == States::SEARCHING)
                Scanner()->transform()->LookAt(plate->transform()->position());
            RunFrames(1);
        }
        // A robber's scan puts the scanner away at once.
        const bool scanned = Scanner()->CurrentState() == States::SCANNED;
        engine::Input::ReleaseFinger(FINGER);
        RunFor(0.5f);
        return scanned;
    }
    static void Unlock(std::string_view tool) {
        ASSERT_TRUE(ToolManager::Instance()->Unlock(ToolManager::Instance()->GetToolDataFromClientID(tool), false));
    }
    [[nodiscard]] static engine::Vector2 Centre() {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.6f};
    }

    // Whether the visible button of that label can be pressed; none when no such button shows.
    [[nodiscard]] static std::optional<bool> Pressable(std::string_view label) {
        for (const auto& button : Inspector::Buttons())
            if (button.label == label) return button.interactable;
        return std::nullopt;
    }
    // The labels of the patrol screen's visible buttons.
    [[nodiscard]] static std::vector<std::string> HudLabels() {
        std::vector<std::string> labels;
        for (const auto& button : Inspector::Buttons())
            if (button.path.find("PatrolGameScreen(Clone)/") != std::string::npos) labels.push_back(button.label);
        return labels;
    }
    [[nodiscard]] static bool Shows(std::string_view text) {
        const auto texts = Inspector::VisibleTexts();
        return std::ranges::any_of(texts, [text](const auto& shown) { return shown.text == text; });
    }
    [[nodiscard]] static std::size_t OpenToolPopUps() {
        return engine::Object::FindObjectsOfType<NewToolUnlockedPopUp>().size();
    }
    [[nodiscard]] static bool Lists(std::string_view label) { return Pressable(label).has_value(); }
    [[nodiscard]] static bool PanelOpen() {
        const auto* panel = Hud()->transform()->Find("DriverInfo");
        return panel && panel->gameObject()->activeSelf();
    }
};

TEST_F(PatrolGameScreenTest, AScannedDriverOpensThePanelWithTheDecisionsTheToolsAllowAndLetGoClosesIt) {
    StartLevel();
    EXPECT_FALSE(Lists(LET_GO)) << "no decision before a scan";
    Car* car = CarOfKind(Special::NONE);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(Scan(*car));

    EXPECT_TRUE(PanelOpen());
    const std::string crime =
        car->CarDriver()->crimes().empty() ? "" : car->CarDriver()->crimes().front().crimeDescriptionKey;
    if (!crime.empty()) {
        EXPECT_TRUE(Shows(Zarrow::GetLocalisedText(crime))) << Inspector::Describe();
    }
    EXPECT_EQ(Pressable(LET_GO), true);
    // The first level comes before the loudspeaker and the ram: their buttons show the player's
    // level at which they open.
    EXPECT_EQ(Pressable(PULL_OVER), false);
    EXPECT_EQ(Pressable(RAM), false);
    EXPECT_TRUE(Shows("Level " + std::to_string(ToolManager::LevelUnlocked(ToolManager::RAM) + 1)));
    EXPECT_FALSE(Lists(CHASE));

    ASSERT_TRUE(Inspector::Click(LET_GO));
    RunFor(1.0f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Lists(LET_GO));
}

class PatrolRunnerTest : public PatrolGameScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PatrolRunnerTest, ARunnerIsOfferedTheChaseOnlyOncePursuitIsUnlocked) {
    const bool pursuit = GetParam();
    StartLevel();
    if (pursuit) Unlock(ToolManager::PURSUIT);
    Car* runner = CarOfKind(Special::RUNNER);
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(Scan(*runner));

    EXPECT_EQ(Lists(CHASE), pursuit) << Inspector::Describe();
    EXPECT_EQ(Lists(LET_GO), !pursuit);
    EXPECT_EQ(Lists(PULL_OVER), !pursuit);
    EXPECT_EQ(Lists(RAM), !pursuit);
    if (!pursuit) return;
    // An offer not taken lapses into a let-go.
    RunFor(3.0f);
    EXPECT_FALSE(Lists(CHASE));
    EXPECT_FALSE(PanelOpen());
}

INSTANTIATE_TEST_SUITE_P(Pursuit, PatrolRunnerTest, ::testing::Bool());

TEST_F(PatrolGameScreenTest, ABankRobberOpensNoPanelButTheRobberOfferInPlaceOfTheTopBar) {
    StartLevel();
    Car* robber = CarOfKind(Special::ROBBER);
    ASSERT_NE(robber, nullptr);
    ASSERT_TRUE(Scan(*robber));

    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(HudLabels(), std::vector<std::string>{ROBBER}) << Inspector::Describe();
    EXPECT_FALSE(Hud()->transform()->Find("TopUI")->gameObject()->activeSelf());
}

TEST_F(PatrolGameScreenTest, PullOverRequestsCoolDownAndTheFourthLocksTheLoudspeakerForGood) {
    StartLevel();
    Unlock(ToolManager::PA);
    Unlock(ToolManager::RAM);
    Car* car = CarOfKind(Special::NONE);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(Scan(*car));

    ASSERT_TRUE(Inspector::Click(PULL_OVER));
    RunFrames(2);
    EXPECT_FALSE(Lists(PULL_OVER)) << "the loudspeaker takes the pull-over button's place";
    for (int request = 2; request <= 3; ++request) {
        ASSERT_TRUE(Inspector::Click(USE_PA)) << request;
        RunFrames(2);
        EXPECT_EQ(Pressable(USE_PA), false) << "cooling down after request " << request;
        RunFor(PatrolGameScreen::TIME_LOCKTIME + 0.1f);
        EXPECT_EQ(Pressable(USE_PA), true) << request;
    }
    EXPECT_EQ(Hud()->RequestCount(), PatrolGameScreen::REQUEST_THREE);

    ASSERT_TRUE(Inspector::Click(USE_PA));
    RunFor(PatrolGameScreen::TIME_LOCKTIME + 1.0f);
    EXPECT_EQ(Pressable(USE_PA), false) << "the fourth request locks it for this suspect";
    EXPECT_EQ(Hud()->RequestCount(), PatrolGameScreen::REQUEST_THREE);
}

// The touch area behind the controls passes a finger's press to the scanner's stick; the drag then
// turns the aim, with nothing but the engine's input.
TEST_F(PatrolGameScreenTest, APressAndDragOnTheScreenTurnsTheScannersAim) {
    StartLevel();
    const float before = Scanner()->transform()->eulerAngles().y;
    engine::Input::PressFinger(FINGER, Centre());
    RunFrames(2);
    for (int step = 1; step <= 20; ++step) {
        engine::Input::MoveFinger(FINGER, Centre() + engine::Vector2(10.0f * static_cast<float>(step), 0.0f));
        RunFrames(1);
    }
    engine::Input::ReleaseFinger(FINGER);
    RunFrames(1);
    EXPECT_NE(Scanner()->transform()->eulerAngles().y, before);
}

// Completing a level that two tools are due at opens a pop-up for each; their no-thanks buttons
// wait 2 s of game time, and the level-complete screen follows only once both are closed.
TEST_F(PatrolGameScreenTest, TwoToolsAtALevelsEndEachShowOncePopUpAndTheLevelCompleteWaitsForBoth) {
    StartLevel();
    const int ram = ToolManager::LevelUnlocked(ToolManager::RAM);
    ASSERT_GT(ToolManager::LevelUnlocked(ToolManager::PA), 0);
    ASSERT_LE(ToolManager::LevelUnlocked(ToolManager::PA), ram) << "the loudspeaker opens before the ram";
    ZRCore::Umbrella::GameCore()->ProgressManager()->OverrideLevel(ram - 1);
    const auto levelComplete = [] {
        const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
        return screen && screen->gameObject()->name() == "LevelCompleteScreen(Clone)";
    };

    engine::Time::SetTimeScale(0.5f);
    ASSERT_TRUE(GameManager::Instance()->CompleteStage(false));
    ASSERT_TRUE(zrtest::RunFramesUntil([] { return OpenToolPopUps() == 2U; }));
    EXPECT_TRUE(ToolManager::HasToolUnlocked(ToolManager::PA));
    EXPECT_TRUE(ToolManager::HasToolUnlocked(ToolManager::RAM));
    RunFor(3.5f);  // 1.75 s of game time
    EXPECT_FALSE(Lists(NO_THANKS)) << Inspector::Describe();
    RunFor(1.0f);
    EXPECT_TRUE(Lists(NO_THANKS));
    engine::Time::SetTimeScale(1.0f);

    ASSERT_TRUE(Inspector::Click(NO_THANKS));
    RunFor(1.0f);
    EXPECT_FALSE(levelComplete()) << "one pop-up is still open";
    ASSERT_TRUE(Inspector::Click(NO_THANKS));
    EXPECT_TRUE(zrtest::RunFramesUntil(levelComplete, 600));
    RunFor(2.0f);
    EXPECT_EQ(OpenToolPopUps(), 0U) << "each tool shows its pop-up once";
}

}  // namespace
