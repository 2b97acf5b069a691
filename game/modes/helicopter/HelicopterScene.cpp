/*
 * Builds the chase scene in code and wires its parts together. Register hands the builders to the
 * registries; BuildScene later makes the root, the hidden chase set and three timelines that
 * animate the same suspect car. Each timeline carries one signal, and the receiver it is bound to
 * decides who hears it: the root's receiver calls PoliceChase, the rig's calls CameraController.
 * PoliceChase gets the set and the timelines through its Parts and plays them in turn.
 */
#include "game/modes/helicopter/HelicopterScene.h"

#include <memory>
#include <string>
#include <utility>

#include "game/config/Layers.h"
#include "game/config/Tags.h"
#include "game/levels/LevelManager.h"
#include "game/modes/helicopter/CameraController.h"
#include "game/modes/helicopter/PoliceChase.h"
#include "game/modes/helicopter/VIPSceneSpawner.h"
#include "game/screens/helicopter/PoliceChaseScreenTemplate.h"
#include "game/screens/helicopter/VIPFTUEDisplayTemplate.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/timeline/TimelineAsset.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;
using engine::timeline::DirectorWrapMode;
using engine::timeline::PlayableDirector;
using engine::timeline::SignalReceiver;
using engine::timeline::TimelineAsset;
using engine::timeline::TrackKind;

// Where the scenery spawner builds, far from the road, so that the chase set stands in it.
const Vector3 SET_POSITION{VIPSceneSpawner::SPAWN_COORDINATE};
const Vector3 CAR_SIZE{2.0f, 1.5f, 4.5f};
const Vector3 GROUND_SIZE{40.0f, 0.1f, 400.0f};
// The camera looks down on the car from behind, 45 degrees above the road.
const CameraController::Arm ARM{.length = 10.0f, .pivot = Vector3(0.0f), .rotation = Vector3(45.0f, 0.0f, 0.0f)};
// Above the patrol's cameras, so that the brain shows the helicopter's view while the scene stands.
constexpr int RIG_CAMERA_PRIORITY = 2;

constexpr const char* SUSPECT_TRACK = "Suspect";
constexpr const char* CUES_TRACK = "Cues";

// Times are in seconds from the timeline's start. The chase end, for example, lasts 4 seconds with
// its signal at 3, so the catch is reported while the last second of the clip still plays.
struct TimelineShape {
    std::string name;
    double seconds = 0.0;
    DirectorWrapMode wrap = DirectorWrapMode::None;
    std::string suspectClip;
    double signalTime = 0.0;
    std::string_view signal;
};

// A timeline of the suspect's animation with one signal to the receiver.
PlayableDirector* AddTimeline(GameObject& parent, const TimelineShape& shape, engine::Animator* suspect,
                              SignalReceiver* receiver) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = shape.name;
    asset->duration = shape.seconds;
    engine::timeline::TimelineTrack& animation = asset->tracks.emplace_back();
    animation.name = SUSPECT_TRACK;
    animation.kind = TrackKind::Animation;
    engine::timeline::TimelineClip& clip = animation.clips.emplace_back();
    clip.duration = shape.seconds;
    clip.animationClip = shape.suspectClip;
    // Adding this track may move the tracks already stored and leave the animation reference above
    // dangling, so the first track is filled in completely before this line.
    engine::timeline::TimelineTrack& cues = asset->tracks.emplace_back();
    cues.name = CUES_TRACK;
    cues.kind = TrackKind::Signal;
    cues.markers.push_back({.time = shape.signalTime, .signal = std::string(shape.signal)});

    auto* director = CreateChild(parent, shape.name)->AddComponent<PlayableDirector>();
    // PoliceChase decides when each timeline runs; playing on awake would set all three going on
    // the same animator.
    director->SetPlayOnAwake(false);
    director->SetExtrapolationMode(shape.wrap);
    director->SetPlayableAsset(std::move(asset));
    // Bindings go by track name, so these names must match the ones given to the tracks above.
    director->SetGenericBinding(SUSPECT_TRACK, suspect);
    director->SetGenericBinding(CUES_TRACK, receiver);
    return director;
}

engine::Animator* AddSuspect(GameObject& set) {
    GameObject* car = CreateChild(set, "SuspectCar");
    car->SetTag(std::string(Tags::PLAYER));
    // The rig's sphere cast needs a collider to hit; the tag alone would not bring the car into
    // the crosshair.
    car->AddComponent<engine::BoxCollider>()->SetSize(CAR_SIZE);
    auto* animator = car->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(HelicopterScene::CAR_ANIMATOR));
    return animator;
}

CameraController* AddRig(GameObject& set, engine::Transform* suspect) {
    GameObject* rig = CreateChild(set, "HelicopterRig");
    auto* camera = CreateChild(*rig, "RigCamera")->AddComponent<engine::VirtualCamera>();
    camera->SetPriority(RIG_CAMERA_PRIORITY);
    auto* controller = rig->AddComponent<CameraController>();
    // The camera is set before the arm, because SetArm places the camera at once and has to know
    // which one to move.
    controller->SetCamera(camera);
    controller->SetArm(ARM);
    controller->SetFollowTarget(suspect);
    controller->SetZoomCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    return controller;
}

// Positions are local to the root: VIPSceneSpawner puts that at 1000 on each axis, so the ground
// object ends up at y = 999.9.
void BuildEnvironment(GameObject& root) {
    root.SetLayer(engine::LayerMask::NameToLayer(Layers::VIPSCENE));
    GameObject* ground = CreateChild(root, "Ground", {0.0f, -GROUND_SIZE.y, 0.0f});
    ground->SetLayer(root.layer());
    ground->AddComponent<engine::BoxCollider>()->SetSize(GROUND_SIZE);
}

void BuildScene() {
    GameObject* root = GameObject::Create(LevelManager::VIP_SCENE);
    // The template is looked up by name while the scene is being built, so the environment must be
    // registered by then; Register does both together.
    root->AddComponent<VIPSceneSpawner>()->SetScene(engine::TemplateRegistry::Find(HelicopterScene::ENVIRONMENT));
    auto* cues = root->AddComponent<SignalReceiver>();

    GameObject* set = CreateChild(*root, "ChaseSet", SET_POSITION);
    engine::Animator* suspect = AddSuspect(*set);
    CameraController* rig = AddRig(*set, suspect->transform());
    auto* rigCues = rig->gameObject()->AddComponent<SignalReceiver>();
    // The reaction keeps a Ref and checks it on each signal, so a destroyed rig is skipped.
    // LoopEnd only sets a flag, so a signal repeated on later passes of the loop changes nothing.
    rigCues->AddReaction(std::string(HelicopterScene::LOOP_END_SIGNAL), [rig = engine::Ref(rig)] {
        if (CameraController* live = rig.Get()) live->LoopEnd();
    });
    set->SetActive(false);

    // The timelines hang under the root, not under the set: StartMinigame plays the start timeline
    // before it shows the set, and a director inside the hidden set would still be inactive then.
    GameObject* timelines = CreateChild(*root, "Timelines");
    PoliceChase::Parts parts{.scene = set};
    parts.startScene = AddTimeline(
        *timelines, {"ChaseStart", 3.0, DirectorWrapMode::None, "Drive", 3.0, HelicopterScene::START_ENDED_SIGNAL},
        suspect, cues);
    parts.loopScene = AddTimeline(
        *timelines, {"ChaseLoop", 4.0, DirectorWrapMode::Loop, "Swerve", 4.0, HelicopterScene::LOOP_END_SIGNAL},
        suspect, rigCues);
    // Hold keeps the car in the last pose of the spin-out once the 4 seconds are over.
    parts.endScene = AddTimeline(
        *timelines, {"ChaseEnd", 4.0, DirectorWrapMode::Hold, "SpinOut", 3.0, HelicopterScene::SUSPECT_STOPPED_SIGNAL},
        suspect, cues);

    auto* chase = root->AddComponent<PoliceChase>();
    chase->Configure({.type = MinigameType::VIP, .screen = GameScreenManager::ScreenID::POLICE_CHASE_SCREEN});
    chase->SetParts(parts);
    const engine::Ref<PoliceChase> self(chase);
    cues->AddReaction(std::string(HelicopterScene::START_ENDED_SIGNAL), [self] {
        if (PoliceChase* live = self.Get()) live->StartEnded();
    });
    cues->AddReaction(std::string(HelicopterScene::SUSPECT_STOPPED_SIGNAL), [self] {
        if (PoliceChase* live = self.Get()) live->SuspectCaught();
    });
}

}  // namespace

void HelicopterScene::Register() {
    PoliceChaseScreenTemplate::Register();
    VIPFTUEDisplayTemplate::Register();
    engine::TemplateRegistry::Register(std::string(ENVIRONMENT), BuildEnvironment);
    engine::SceneRegistry::Register(LevelManager::VIP_SCENE, BuildScene);
}
