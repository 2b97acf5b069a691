/*
 * Assembles the traffic cars, the money truck, the patrol car and the ram-hit effect in code and
 * registers each builder under its path. Traffic cars and the patrol car share the body and brain
 * helpers, then add their own parts. Nothing is built at registration: the builders run later, and
 * layer names and the ram-hit template are looked up only then. Both must be in place before the
 * first car is built.
 */
#include "game/patrol/TrafficCarTemplates.h"

#include <array>
#include <string>

#include "game/config/Layers.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarBrain.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/CarSensor.h"
#include "game/patrol/ChaseText.h"
#include "game/patrol/DoorController.h"
#include "game/patrol/MoneyTruck.h"
#include "game/patrol/NumberPlate.h"
#include "game/patrol/Player.h"
#include "game/patrol/PlayerCar.h"
#include "game/patrol/PlayerChaseCar.h"
#include "game/patrol/PlayerWheel.h"
#include "game/patrol/PoliceLightController.h"
#include "game/patrol/PrizeKey.h"
#include "game/patrol/Roof.h"
#include "kit/Outlines/MeshOutline.h"
#include "kit/Widgets/KillMePlease.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;

// Dimensions are x width, y height and z length. Besides the collider, they place the plate, key,
// marker, wheels and roof, so changing a size moves those parts too.
struct Body {
    Car::CarTypes type;
    Vector3 size;
};

// The order matters: the patrol car takes its size from the first entry, the money truck uses the
// last, and the named cars cycle through all of them.
constexpr std::array BODIES{Body{Car::CarTypes::SEDAN, {2.0f, 1.5f, 4.5f}}, Body{Car::CarTypes::SUV, {2.1f, 1.8f, 4.8f}},
                            Body{Car::CarTypes::TRUCK, {2.4f, 2.6f, 7.0f}}};
// Height of a car's origin above the road; parts at road level are placed below the origin by this
// amount.
constexpr float RIDE_HEIGHT = 0.8f;

// A layer index for SetLayer, negative while the name is unknown; CarMask gives the bit mask that
// rays and sensors take instead.
int CarLayer() { return engine::LayerMask::NameToLayer(Layers::CAR); }
int CarMask() { return engine::LayerMask::GetMask(Layers::CAR); }

// A kinematic body with its box on the "Car" layer: the brains' and safe-distance rays find it.
engine::Rigidbody* MakeBody(GameObject& root, const Vector3& size, bool trigger) {
    // Unnamed until the game scene names the layers: the car then stays on the default layer.
    if (const int layer = CarLayer(); layer >= 0) root.SetLayer(layer);
    root.transform()->SetPosition({0.0f, RIDE_HEIGHT, 0.0f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return body;
}

// An eye at the car's origin, turned by yaw degrees about the vertical axis: 0 looks ahead along
// +z, 90 to the right. The mask is worked out once, here, so layers named later do not reach a
// sensor already built.
CarSensor* Sensor(GameObject& car, float yaw, float sight) {
    GameObject* eye = CreateChild(car, "Sensor");
    eye->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto* sensor = eye->AddComponent<CarSensor>();
    sensor->SetSight(sight, CarMask());
    return sensor;
}

// One sensor for each direction, with the longer reach named for ahead and behind. The brain is
// given its car here, and the caller gives the car its brain, so both links must be made.
CarBrain* MakeBrain(GameObject& root, Car& car) {
    auto* brain = root.AddComponent<CarBrain>();
    brain->SetCar(&car);
    brain->SetSensors(CarBrain::Direction::FORWARD, {Sensor(root, 0.0f, TrafficCarTemplates::LONG_SIGHT)});
    brain->SetSensors(CarBrain::Direction::LEFT, {Sensor(root, -90.0f, TrafficCarTemplates::SIDE_SIGHT)});
    brain->SetSensors(CarBrain::Direction::RIGHT, {Sensor(root, 90.0f, TrafficCarTemplates::SIDE_SIGHT)});
    brain->SetSensors(CarBrain::Direction::BACK, {Sensor(root, 180.0f, TrafficCarTemplates::LONG_SIGHT)});
    return brain;
}

NumberPlate* MakePlate(GameObject& root, const Body& body) {
    // Forward is +z, so minus half the length is the rear face: z -2.25 on the sedan, -3.5 on the
    // truck.
    GameObject* plateObject = CreateChild(root, "NumberPlate", {0.0f, -0.3f, -body.size.z / 2.0f});
    auto* plate = plateObject->AddComponent<NumberPlate>();
    plate->SetNumberPlateText(plateObject->AddComponent<engine::TextMesh>());
    // The layer names are handed over before the call that switches the plate to its scannable
    // layer.
    plate->SetLayers(std::string(Layers::NUMBER_PLATE), std::string(Layers::DEFAULT));
    plate->SetLayerToNumberPlate();
    // What the plate scanner's sphere cast finds: as wide and high as a plate, thin enough to sit
    // on the car's rear face.
    auto* trigger = plateObject->AddComponent<engine::BoxCollider>();
    trigger->SetSize({1.0f, 0.5f, 0.1f});
    trigger->SetIsTrigger(true);
    return plate;
}

void MakePrizeKey(GameObject& root, const Body& body) {
    GameObject* key = CreateChild(root, "PrizeKeyObject", {0.0f, body.size.y, 0.0f});
    key->SetActive(false);
    // The fall starts at the height of 2 where the rise ends, so the key does not jump between the
    // two curves; change both together.
    const engine::AnimationCurve rise = engine::AnimationCurve::Linear(0.0f, 0.0f, PrizeKey::KEY_UP_DURATION, 2.0f);
    const engine::AnimationCurve fall = engine::AnimationCurve::Linear(0.0f, 2.0f, PrizeKey::KEY_DOWN_DURATION, 0.0f);
    root.AddComponent<PrizeKey>()->SetKeyObject(key, nullptr, rise, fall);
}

// The marker over a chased car, with its label; hidden until a chase shows it.
GameObject* MakeTargetMarker(GameObject& root, const Body& body) {
    // One unit higher than the prize key's resting place: 2.5 above the sedan's origin, 3.6 above
    // the truck's.
    GameObject* marker = CreateChild(root, "Target", {0.0f, body.size.y + 1.0f, 0.0f});
    marker->SetActive(false);
    GameObject* label = CreateChild(*marker, "ChaseText");
    label->AddComponent<engine::TextMesh>();
    label->AddComponent<ChaseText>();
    return marker;
}

// A traffic car: body, brain, plate, window, prize key, the chase's target marker, the driver's
// seat and its stand-in, and its outline, hidden until a scan highlights the car.
Car& BuildTrafficCar(GameObject& root, const Body& body) {
    // Traffic bodies are triggers, so they report overlaps without pushing anything; the patrol
    // car's box is the solid one.
    engine::Rigidbody* rigidbody = MakeBody(root, body.size, true);
    auto* car = root.AddComponent<Car>();
    car->SetBody(rigidbody);
    car->SetCarType(body.type);
    car->SetSafeDistance(TrafficCarTemplates::SAFE_DISTANCE, CarMask());
    car->SetBrain(MakeBrain(root, *car));
    car->SetNumberPlate(MakePlate(root, body));
    car->SetDoorController(root.AddComponent<DoorController>());
    car->SetCarHolder(CreateChild(root, "CarHolder")->transform());
    car->SetCharacterSeat(CreateChild(root, "CharacterSpawnPoint", {-0.4f, 0.2f, 0.3f})->transform(),
                          CreateChild(root, "TempCharacter", {-0.4f, 0.2f, 0.3f}), body.type == Car::CarTypes::TRUCK);
    MakePrizeKey(root, body);
    car->SetMarkers(nullptr, MakeTargetMarker(root, body), nullptr, nullptr, nullptr);
    auto* outline = root.AddComponent<ZRGameplay::MeshOutline>();
    outline->SetOutlineWidth(0.0f);
    car->SetOutline(outline);
    // Looked up during the build, so the effect must be registered by then.
    car->SetRamHitVFX(engine::TemplateRegistry::Find(TrafficCarTemplates::RAM_HIT_VFX));
    return *car;
}

// A burst of particles that removes itself once it has played.
void BuildRamHitVFX(GameObject& root) {
    root.AddComponent<engine::ParticleSystem>();
    auto* lifetime = root.AddComponent<ZRGameplay::KillMePlease>();
    lifetime->SetKillTime(TrafficCarTemplates::RAM_HIT_VFX_LIFETIME);
}

// A road wheel at a corner; the wheels on the right are mounted turned round.
void MakePlayerWheel(GameObject& car, const Vector3& position) {
    GameObject* wheel = CreateChild(car, "Wheel", position);
    wheel->transform()->SetLocalEulerAngles({0.0f, position.x > 0.0f ? 180.0f : 0.0f, 0.0f});
    wheel->AddComponent<PlayerWheel>();
}

PoliceLightController* MakePoliceLight(GameObject& roof, float x) {
    GameObject* light = CreateChild(roof, "PoliceLight", {x, 0.1f, 0.0f});
    auto* controller = light->AddComponent<PoliceLightController>();
    controller->SetAnimatorHelper(light->AddComponent<AnimatorHelper>());
    return controller;
}

// The patrol car: its body and brain, the road wheels and the cockpit steering wheel, the roof with
// its lights, the camera anchors, the speed lines and the shadow, the chase driving and the rig.
// The plate scanner is fitted onto the SCANNER_ANCHOR child by its own builder.
void BuildPlayerCar(GameObject& root) {
    // The patrol car has the sedan's dimensions but its own POLICE type, set below.
    const Body& body = BODIES[0];
    // The car is a child, not the root, so code that is handed the root has to search its children
    // for the PlayerCar. MakeBody also raises and layers this child and leaves the root alone.
    GameObject* carObject = CreateChild(root, "PlayerCar");
    auto* car = carObject->AddComponent<PlayerCar>();
    car->SetBody(MakeBody(*carObject, body.size, false));
    car->SetCarType(Car::CarTypes::POLICE);
    car->SetSafeDistance(TrafficCarTemplates::SAFE_DISTANCE, CarMask());
    car->SetBrain(MakeBrain(*carObject, *car));
    car->SetCarHolder(CreateChild(*carObject, "CarHolder")->transform());
    car->SetRamTime(TrafficCarTemplates::RAM_TIME);
    const float halfWidth = body.size.x / 2.0f;
    // Sets the axles one unit in from each end: 4.5 / 2 - 1 = 1.25. The speed lines reuse the
    // value.
    const float halfLength = body.size.z / 2.0f - 1.0f;
    // Four wheels, at x -1 and 1 and z -1.25 and 1.25, halfway between the car's origin and the
    // road.
    for (const float x : {-halfWidth, halfWidth})
        for (const float z : {-halfLength, halfLength}) MakePlayerWheel(*carObject, {x, -RIDE_HEIGHT / 2.0f, z});
    car->SetSteeringWheels({CreateChild(*carObject, "SteeringWheel", {-0.4f, 0.4f, 0.6f})->transform()});
    GameObject* roof = CreateChild(*carObject, "Roof", {0.0f, body.size.y / 2.0f, 0.0f});
    roof->AddComponent<Roof>();
    car->SetLightControllers({MakePoliceLight(*roof, -0.4f), MakePoliceLight(*roof, 0.4f)});
    // The camera follows the car's origin but looks at a point 10 units ahead of it.
    car->SetCameraTargets(CreateChild(*carObject, "FollowTarget")->transform(),
                          CreateChild(*carObject, "LookTarget", {0.0f, 0.0f, 10.0f})->transform());
    car->SetChaseCameraAnchors({CreateChild(*carObject, "ChaseCameraPosition", {-0.4f, 0.6f, 0.2f})->transform()},
                               {CreateChild(*carObject, "ChaseCameraLookAt", {-0.4f, 0.6f, 10.0f})->transform()});
    GameObject* speedLines = CreateChild(*carObject, "SpeedLines", {0.0f, 0.0f, halfLength});
    car->SetSpeedLine(speedLines->AddComponent<engine::ParticleSystem>());
    // Undoes the ride height, which puts the shadow at road level.
    GameObject* shadow = CreateChild(*carObject, "Shadow", {0.0f, -RIDE_HEIGHT, 0.0f});
    car->SetShadow(shadow->AddComponent<engine::SpriteRenderer>());
    // The scanner's builder finds this child by name directly under the car, so it must stay a
    // direct child with this name. It sits at roof height, 0.75 above the origin and slightly
    // forward.
    CreateChild(*carObject, std::string(TrafficCarTemplates::SCANNER_ANCHOR), {0.0f, body.size.y / 2.0f, 0.5f});
    carObject->AddComponent<PlayerChaseCar>()->SetCaughtOffset(TrafficCarTemplates::CAUGHT_OFFSET);
    carObject->AddComponent<Player>()->SetCopCar(car);
}

}  // namespace

// Registering the patrol car here replaces no extension by itself: the scanner's registration has
// to follow this call, since it wraps the patrol-car template it finds.
void TrafficCarTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(RAM_HIT_VFX), BuildRamHitVFX);
    for (std::size_t i = 0; i < CarManager::CAR_NAMES.size(); ++i) {
        // Bodies repeat in order over the car names: with three bodies, index 4 gives 4 % 3 = 1,
        // the SUV.
        const Body& body = BODIES[i % BODIES.size()];
        // The builder keeps a reference, which stays valid because BODIES lasts as long as the
        // program.
        engine::TemplateRegistry::Register(std::string(CarManager::CARS_PATH) + std::string(CarManager::CAR_NAMES[i]),
                                           [&body](GameObject& root) { BuildTrafficCar(root, body); });
    }
    engine::TemplateRegistry::Register(std::string(CarManager::CARS_PATH) + std::string(MONEY_TRUCK), [](GameObject& root) {
        // An ordinary truck first, with its plate, brain and seat, so it can be scanned like other
        // traffic; the MoneyTruck component is then added on top.
        BuildTrafficCar(root, BODIES.back());
        root.AddComponent<MoneyTruck>();
    });
    engine::TemplateRegistry::Register(std::string(PLAYER_CAR), BuildPlayerCar);
}
