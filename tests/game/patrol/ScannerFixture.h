/*
 * SetUp builds the whole scene and starts recording last, so the event list holds nothing raised
 * while the objects were being made. A test then calls BringToSearching and ScanToTheEnd in that
 * order, because the second only presses the finger and waits for a state the scanner reaches from
 * searching. MakeCar can be called again for more cars, while the scanner is built once. Layer
 * names, settings and asset files have to exist before the builders, which look them up by name or
 * path.
 */
#pragma once
// A scanner at the origin aiming along +z, with a fill bar, a plate display, one sprite visual and
// an animator whose intro and outro last INTRO_TIME; a car ahead whose plate faces the scanner; a
// finger that touches the screen; every scanner event recorded by name, in order.

#include <memory>
#include <string>
#include <vector>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/patrol/Car.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/drivers/Driver.h"
#include "kit/Outlines/MeshOutline.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/game/patrol/drivers/DriverFixture.h"
#include "tests/support/OneFingerInput.h"

namespace zrtest {

class ScannerFixture : public DriverFixture {
protected:
    // A finger that touches the screen, as the game's input controller reports it.
    ZRCore::Input::ZRInputController* MakeInputController() override { return MakeOneFingerInputController(); }

    using States = ScannerController::ScannerStates;
    static constexpr float FADE_TIME = 0.1f;
    // Must equal the length of IdleToScanning and ScanningToIdle in the animator file that SetUp
    // writes. That file is a plain string, so a change here does not reach it.
    static constexpr float INTRO_TIME = 0.2f;
    // Less than the scannerDistance of 50 in the settings, so the car stands well inside it.
    static constexpr float CAR_DISTANCE = 20.0f;
    static constexpr int FINGER = 1;
    // The same number as letGoValue in the settings string of SetUp; change both together.
    static constexpr float LET_GO_VALUE = 0.2f;
    inline static const engine::Color HITTING{0.0f, 1.0f, 0.0f};
    inline static const engine::Color NOT_HITTING{1.0f, 0.0f, 0.0f};

    void SetUp() override {
        DriverFixture::SetUp();
        // Comes before MakeScanner and MakeCar, since both turn layer names into masks or layer
        // numbers.
        Layers::NameProjectLayers();
        // A failure here leaves SetUp at once with m_scanner still null; GoogleTest then skips the
        // test body, so no test runs on a half-built scene.
        ASSERT_TRUE(StartWithSettings(R"("scannerSettings": {"scannerRadius": 0.5, "scannerHorizontalSensitivity": 10,
            "scannerVerticalSensitivity": 10, "scannerDistance": 50}, "trafficSettings": {"replaceDriverEveryXGoodScans": 2},
            "moneyTruckSettings": {"truckRewardAmount": 100, "moneyTruckStayTime": 100000},
            "progressionSettings": {"letGoValue": 0.2})"));
        WriteDriver("Drivers/Good",
                    R"("crimes": [{"crimeType": 0}], "numberPlate": "GD 1", "m_characterOverrideName": "None")");
        // SetUp places no car for this driver. A test that wants two crimes instead of one passes
        // this path to MakeCar.
        WriteDriver("Drivers/Bad", R"("crimes": [{"crimeType": 0}, {"crimeType": 2}], "numberPlate": "BD 2",
            "m_characterOverrideName": "None")");
        // Written before MakeScanner, which loads it as "Animators/Scanner". Only Idle is marked
        // as looping; the other two states run for 0.2 s.
        m_assets.Write("Animators/Scanner.json",
                       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                           {"name": "IdleToScanning", "length": 0.2}, {"name": "ScanningToIdle", "length": 0.2}]})");
        MakeScanner();
        m_car = MakeCar("Drivers/Good", CAR_DISTANCE);
        Record();
    }

    // The scanner parked in WAITING after its first frame, then switched on and faded in.
    void BringToSearching() {
        RunFrames(1);
        m_scanner->EnableScanner();
        // 0.1 s of fade plus 0.1 s of margin, 0.2 s in all. The asserts below leave only this
        // helper when they fail, so the calling test carries on unless it checks for a fatal
        // failure itself.
        RunFor(FADE_TIME + 0.1f);
        ASSERT_EQ(m_scanner->CurrentState(), States::SEARCHING);
        ASSERT_FALSE(m_scanner->IsFadedOut());
    }
    // A touch while the aim is on the car's plate, held until the scan is complete.
    void ScanToTheEnd() {
        engine::Input::PressFinger(FINGER, {100.0f, 100.0f});
        // Gives up after 120 frames without reporting it, so a scan that never completes shows
        // only when the test checks the state or the events. The finger is lifted either way, and
        // no frame runs after that: the scanner has yet to see the release when this returns.
        for (int frame = 0; frame < 120 && m_scanner->CurrentState() != States::SCANNED; ++frame) RunFrames(1);
        engine::Input::ReleaseFinger(FINGER);
    }
    // Compares whole names as Record spells them; a misspelt name gives 0 rather than an error,
    // which matters most in tests that expect no event.
    [[nodiscard]] int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& name : events) count += name == event ? 1 : 0;
        return count;
    }

    // The driver is held as a shared pointer because the plate is configured with its raw pointer
    // only; keeping this struct keeps that driver alive. The other members are plain pointers to
    // components of the car and its child.
    struct TestCar {
        Car* car = nullptr;
        NumberPlate* plate = nullptr;
        std::shared_ptr<Driver> driver;
        ZRGameplay::MeshOutline* outline = nullptr;
    };

    // A car straight ahead whose plate sits on its rear, facing the scanner, its outline hidden.
    TestCar MakeCar(const std::string& driverPath, float distance) {
        TestCar made;
        engine::GameObject* carObject = engine::GameObject::Create("Car " + driverPath);
        carObject->transform()->SetPosition({0.0f, 0.0f, distance});
        carObject->SetLayer(engine::LayerMask::NameToLayer(std::string(Layers::CAR)));
        carObject->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 4.0f});
        made.car = carObject->AddComponent<Car>();
        made.outline = carObject->AddComponent<ZRGameplay::MeshOutline>();
        made.outline->SetOutlineWidth(0.0f);
        made.car->SetOutline(made.outline);
        engine::GameObject* plateObject = engine::GameObject::Create("Plate");
        plateObject->transform()->SetParent(carObject->transform(), false);
        // The car's box is 4 long, so its rear face is 2 behind its centre. With the car at 20 the
        // plate's centre is at 17.9 and its box spans 17.85 to 17.95, just clear of the car's box
        // that starts at 18. A smaller offset would sink the plate into the car, and a ray from
        // the scanner would meet the car first.
        plateObject->transform()->SetLocalPosition({0.0f, 0.0f, -2.1f});
        plateObject->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.5f, 0.1f});
        auto* text = plateObject->AddComponent<engine::TextMesh>();
        made.plate = plateObject->AddComponent<NumberPlate>();
        made.plate->SetNumberPlateText(text);
        // The two names are given before the next call, which switches the plate to the first of
        // them.
        made.plate->SetLayers(std::string(Layers::NUMBER_PLATE), std::string(Layers::DEFAULT));
        made.plate->SetLayerToNumberPlate();
        made.car->SetNumberPlate(made.plate);
        // The driver takes the car in its constructor, so the car must exist first; car and plate
        // are then both given this same driver.
        made.driver = std::make_shared<Driver>(Load(driverPath), made.car);
        made.car->SetDriver(made.driver);
        made.plate->Config(made.driver.get());
        made.car->LockMovement();
        return made;
    }

    ScannerController* m_scanner = nullptr;
    engine::Transform* m_fillBar = nullptr;
    engine::SpriteRenderer* m_sprite = nullptr;
    NumberPlate* m_display = nullptr;
    TestCar m_car;
    std::vector<std::string> events;

private:
    // The object stays inactive while components and references are added and is switched on in
    // the last line, so the scanner's one-time set-up finds them all in place. A new setter call
    // belongs above that line.
    void MakeScanner() {
        engine::GameObject* scannerObject = engine::GameObject::Create("Scanner");
        scannerObject->SetActive(false);
        scannerObject->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
            engine::Resources::Load<engine::AnimatorController>("Animators/Scanner"));
        scannerObject->AddComponent<AnimatorHelper>();
        m_scanner = scannerObject->AddComponent<ScannerController>();

        engine::GameObject* box = engine::GameObject::Create("Box");
        box->transform()->SetParent(scannerObject->transform(), false);
        m_sprite = box->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* fill = engine::GameObject::Create("Fill");
        fill->transform()->SetParent(scannerObject->transform(), false);
        m_fillBar = fill->transform();
        // A width of zero is the empty bar; the test can read progress from the x scale.
        m_fillBar->SetLocalScale({0.0f, 1.0f, 1.0f});
        engine::GameObject* display = engine::GameObject::Create("Display");
        display->transform()->SetParent(scannerObject->transform(), false);
        m_display = display->AddComponent<NumberPlate>();
        m_display->SetNumberPlateText(display->AddComponent<engine::TextMesh>());

        m_scanner->SetScannerBox(box->transform());
        m_scanner->SetScannerImage(m_fillBar);
        m_scanner->SetNumberPlateDisplay(m_display);
        m_scanner->SetLayers(engine::LayerMask::GetMask(Layers::NUMBER_PLATE), engine::LayerMask::GetMask(Layers::CAR));
        m_scanner->SetColours(HITTING, NOT_HITTING);
        m_scanner->SetFadeTime(FADE_TIME);
        m_scanner->SetVisuals(ScannerVisuals({}, {m_sprite}));
        // A flat curve: 0.1 at every time from 0 to 1.
        m_scanner->SetHapticsTimer(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f));
        scannerObject->SetActive(true);
    }

    void Record() {
        // Makes a recorder that accepts any arguments and drops them, so one helper fits events of
        // different signatures. It keeps the name as a bare pointer, which is sound for the string
        // literals passed here but would not be for a temporary string.
        auto add = [this](const char* name) { return [this, name](auto&&...) { events.emplace_back(name); }; };
        m_subscriptions.push_back(GameplayEvents::ScannerStarted().Subscribe(add("ScannerStarted")));
        m_subscriptions.push_back(GameplayEvents::ScannerStopped().Subscribe(add("ScannerStopped")));
        m_subscriptions.push_back(GameplayEvents::ScanningStarted().Subscribe(add("ScanningStarted")));
        m_subscriptions.push_back(GameplayEvents::ScannedCar().Subscribe(add("ScannedCar")));
        m_subscriptions.push_back(GameplayEvents::ShowDriverInfoEvent().Subscribe(add("ShowDriverInfo")));
        m_subscriptions.push_back(GameplayEvents::OverrideCars().Subscribe(add("OverrideCars")));
        m_subscriptions.push_back(GameplayEvents::DriverCompiling().Subscribe(add("DriverCompiling")));
        m_subscriptions.push_back(GameplayEvents::ShowPullOverRequestEvent().Subscribe(add("PullOverRequest")));
        m_subscriptions.push_back(GameplayEvents::PlayerChoiceEvent().Subscribe(add("PlayerChoice")));
        // Written out because the flag decides the name: true is recorded as ForceSpeed and false
        // as ReleaseSpeed, so a test can count the two apart.
        m_subscriptions.push_back(GameplayEvents::ForceCarsToSameSpeedEvent().Subscribe(
            [this](bool force, float /*speed*/) { events.emplace_back(force ? "ForceSpeed" : "ReleaseSpeed"); }));
    }

    // Declared after the event list, so it is destroyed before it: the recorders write into that
    // list through this fixture.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

}  // namespace zrtest
