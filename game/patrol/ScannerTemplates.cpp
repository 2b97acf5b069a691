/*
 * Builds the scanner and the pull-over bubble as templates and fits both onto the patrol car.
 * Register stores the two builders, then wraps the patrol car's own template so that every car
 * built from it afterwards runs AttachToPatrolCar last. That step looks both templates up while a
 * car is being built, and links scanner and car to each other. The patrol car's template therefore
 * has to be registered before Register runs.
 */
#include "game/patrol/ScannerTemplates.h"

#include <memory>
#include <string>

#include "game/config/Layers.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PullOverSpeechBubbleController.h"
#include "game/patrol/ScannerController.h"
#include "game/patrol/TrafficCarTemplates.h"
#include "kit/Controls/VirtualJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;

// Green while the aim is on a plate, red while it is not; SetColours takes them in that order.
const engine::Color HITTING_PLATE{0.2f, 0.9f, 0.3f};
const engine::Color NOT_HITTING_PLATE{0.9f, 0.2f, 0.2f};

// One animator state per name, each lasting `length`; "Idle" and "Scanning" loop.
std::shared_ptr<engine::AnimatorController> Controller(std::string name,
                                                       std::initializer_list<engine::AnimatorState> states) {
    // At least one state is needed, because the first in the list becomes the default: "Idle" for
    // the scanner, the plain intro for the bubble.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = std::move(name);
    controller->states = states;
    controller->defaultState = controller->states.front().name;
    return controller;
}

void AddAnimator(GameObject& object, std::shared_ptr<engine::AnimatorController> controller) {
    object.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(std::move(controller));
    object.AddComponent<AnimatorHelper>();
}

// Puts the scanner logic on the root and its parts on children, then hands each part to the
// ScannerController, which gets its scene references from here and from AttachToPatrolCar.
void BuildScanner(GameObject& root) {
    const float intro = ScannerTemplates::INTRO_TIME;
    AddAnimator(root, Controller("Scanner", {{std::string(ScannerController::ANIM_IDLE), 1.0f, true},
                                             {std::string(ScannerController::ANIM_IDLETOSCANNING), intro},
                                             {std::string(ScannerController::ANIM_SCANNING), 1.0f, true},
                                             {std::string(ScannerController::ANIM_SCANNINGTOIDLE), intro}}));
    root.AddComponent<ZRGameplay::VirtualJoystick>();
    auto* scanner = root.AddComponent<ScannerController>();

    GameObject* box = CreateChild(root, "ScannerBox");
    auto* line = box->AddComponent<engine::LineRenderer>();
    auto* sprite = box->AddComponent<engine::SpriteRenderer>();
    GameObject* fillBar = CreateChild(root, "ScannerImage");
    // The bar's x scale is the scan progress itself, so it starts at 0 and leaves y and z at full
    // size.
    fillBar->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    GameObject* display = CreateChild(root, "NumberPlateDisplay");
    auto* plate = display->AddComponent<NumberPlate>();
    plate->SetNumberPlateText(display->AddComponent<engine::TextMesh>());
    // Hidden until a scan has something to show.
    display->SetActive(false);

    scanner->SetScannerBox(box->transform());
    scanner->SetScannerImage(fillBar->transform());
    scanner->SetNumberPlateDisplay(plate);
    // The plate mask has to name the same layer that the traffic cars' plates are put on, or the
    // aim finds nothing.
    scanner->SetLayers(engine::LayerMask::GetMask(Layers::NUMBER_PLATE), engine::LayerMask::GetMask(Layers::CAR));
    scanner->SetColours(HITTING_PLATE, NOT_HITTING_PLATE);
    scanner->SetFadeTime(ScannerTemplates::FADE_TIME);
    // Line and sprite share the box object and go in together, so one colour or alpha change
    // reaches both.
    scanner->SetVisuals(ScannerVisuals({line}, {sprite}));
    // Pulses come quicker as the bar fills.
    scanner->SetHapticsTimer(engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 0.1f));
}

void BuildPullOverBubble(GameObject& root) {
    AddAnimator(root, Controller("PullOverBubble",
                                 {{std::string(PullOverSpeechBubbleController::ANIM_PULLOVERBUBBLE_INTRO), 2.0f},
                                  {std::string(PullOverSpeechBubbleController::ANIM_PULLOVERBUBBLE_INTROPOLITE), 2.0f},
                                  {std::string(PullOverSpeechBubbleController::ANIM_PULLOVERBUBBLE_INTROANGRIEST),
                                   2.0f}}));
    auto* bubble = root.AddComponent<PullOverSpeechBubbleController>();
    bubble->SetTextOnScreen(root.AddComponent<engine::TextMesh>());
}

// The scanner is fitted onto the patrol car's anchor, whose position it takes every frame; the
// bubble rides on the car itself.
void AttachToPatrolCar(GameObject& root) {
    // The PlayerCar component sits on a child of the template's root, hence the search downwards;
    // a root without one is left as it was built.
    auto* car = root.GetComponentInChildren<PlayerCar>(true);
    if (!car) return;
    engine::Transform* anchor = car->transform()->Find(TrafficCarTemplates::SCANNER_ANCHOR);
    // Without an anchor the scanner hangs on the car itself and gets no scanner position below.
    GameObject* scannerObject = engine::Object::Instantiate(engine::TemplateRegistry::Find(ScannerTemplates::SCANNER),
                                                            anchor ? anchor : car->transform());
    auto* scanner = scannerObject->GetComponent<ScannerController>();
    scanner->SetPlayerCar(car);
    if (anchor) scanner->SetScannerPosition(anchor->gameObject());
    car->SetScannerController(scanner);
    engine::Object::Instantiate(engine::TemplateRegistry::Find(ScannerTemplates::PULL_OVER_BUBBLE), car->transform());
}

// Registers path again: its current builder, then the extension.
void Extend(const std::string& path, void (*extension)(GameObject&)) {
    // The template found here is kept inside the new builder, which is how the earlier build still
    // runs under the same path. Extending an already extended path would stack the steps and give
    // one car two scanners and two bubbles.
    const engine::TemplateRef base = engine::TemplateRegistry::Find(path);
    // An unknown path is skipped silently, so the extension is lost if the base is registered
    // later.
    if (!base) return;
    engine::TemplateRegistry::Register(path, [base, extension](GameObject& root) {
        base->Build(root);
        extension(root);
    });
}

}  // namespace

void ScannerTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(SCANNER), BuildScanner);
    engine::TemplateRegistry::Register(std::string(PULL_OVER_BUBBLE), BuildPullOverBubble);
    Extend(std::string(TrafficCarTemplates::PLAYER_CAR), AttachToPatrolCar);
}
