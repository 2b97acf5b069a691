/*
 * Register stores one builder per table row, and BuildScene later assembles the whole scene in
 * code when a builder runs. It creates the cast first, then the stages whose timelines bind to
 * that cast, then the taser objects that copy it, and last the play mode. Tracks and bindings meet
 * by name, and a fail timeline reaches the wasted countdown through a signal at its end. The
 * objects refer to each other through pointers set here, so the order of construction matters.
 */
#include "game/modes/story/PoliceStoryScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/ChoiceGameEndAnalytics.h"
#include "game/analytics/LevelEndAnalytics.h"
#include "game/common/MinigameType.h"
#include "game/config/Layers.h"
#include "game/modes/story/LevelRoot.h"
#include "game/modes/story/ObjectStateCopy.h"
#include "game/modes/story/PickupDriver.h"
#include "game/modes/story/PoliceStoryMinigame.h"
#include "game/modes/story/TaserCameraController.h"
#include "game/modes/story/TaserCop.h"
#include "game/modes/story/TimelinesController.h"
#include "game/modes/story/WastedPanelCountdown.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/story/PoliceStoryGameScreenTemplate.h"
#include "kit/Controls/VirtualJoystick.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/timeline/TimelineAsset.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;
using engine::timeline::DirectorWrapMode;
using engine::timeline::PlayableDirector;
using engine::timeline::TimelineAsset;
using engine::timeline::TrackKind;

// One story level's scene: its name, its number of stages (its level's decisions) and the stage
// that offers the taser.
struct StoryScene {
    // Views a literal of the table; Register turns it into an owned string for the builder.
    std::string_view name;
    int stages = 0;
    // Zero-based, so 3 is the last of 4 stages.
    int taserStage = 0;
};

// Each row offers the taser in its final stage. The stage count must follow the level's decisions,
// since the level root indexes them with the same stage number.
constexpr std::array SCENES{
    StoryScene{"ps_level_cemetery", 4, 3},     StoryScene{"ps_level_chase", 4, 3},
    StoryScene{"ps_level_construction", 4, 3}, StoryScene{"ps_level_heist", 5, 4},
    StoryScene{"ps_level_hostage", 5, 4},      StoryScene{"ps_level_paramedic", 4, 3},
    StoryScene{"ps_level_pickup", 4, 3},       StoryScene{"ps_level_pool", 4, 3},
    StoryScene{"ps_level_tank", 4, 3},         StoryScene{"ps_level_ufo", 4, 3},
};

// The set far from the road and the other play modes' sets.
const Vector3 SET_POSITION{-400.0f, 0.0f, 0.0f};
// Relative to the scene's root, like the positions below. The officer model and the story camera
// share it, so the view starts at the officer's place.
const Vector3 EYE_POSITION{0.0f, 1.6f, 0.0f};
const Vector3 SUSPECT_POSITION{0.0f, 0.0f, 6.0f};
// Straight above the suspect's origin. With the radius of 0.6 the target spans heights 0.6 to 1.8,
// and from the eye its centre lies 6 ahead and 0.4 down, about 4 degrees of pitch, well inside the
// aim limits.
const Vector3 TARGET_CENTRE{0.0f, 1.2f, 6.0f};
constexpr float TARGET_RADIUS = 0.6f;
// Above the patrol's cameras, so that the brain shows the officer's view while the scene stands.
constexpr int STORY_CAMERA_PRIORITY = 2;
// The suspect stays tased for a moment before the level completes.
constexpr float TASER_WAIT = 1.0f;

// Seconds of each kind of timeline.
constexpr double IDLE_SECONDS = 2.0;
constexpr double PASS_SECONDS = 3.0;
constexpr double FAIL_SECONDS = 3.0;
constexpr double TASER_SECONDS = 1.5;
constexpr double TASER_END_SECONDS = 2.0;

// The track names are also the binding keys, so a track and its binding must use the same
// constant.
constexpr const char* OFFICER_TRACK = "Officer";
constexpr const char* SUSPECT_TRACK = "Suspect";
constexpr const char* CUES_TRACK = "Cues";

// A character model the timelines animate, with the helper its copy plays poses through.
engine::Animator* AddCharacter(GameObject& parent, const char* name, const Vector3& localPosition) {
    GameObject* model = CreateChild(parent, name, localPosition);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(PoliceStoryScene::CHARACTER_ANIMATOR));
    // Sits on the model so that a clone carries it too: the copy's pose and the electrocution are
    // both played through the helper found on the clone.
    model->AddComponent<AnimatorHelper>();
    return animator;
}

engine::timeline::TimelineTrack AnimationTrack(const char* name, double seconds, std::string clip) {
    engine::timeline::TimelineTrack track;
    track.name = name;
    track.kind = TrackKind::Animation;
    // One clip spans the whole track, so the character stays animated for the timeline's full
    // length.
    engine::timeline::TimelineClip& whole = track.clips.emplace_back();
    whole.duration = seconds;
    whole.animationClip = std::move(clip);
    return track;
}

// A signal at the timeline's end.
engine::timeline::TimelineTrack EndSignal(double seconds, std::string_view signal) {
    engine::timeline::TimelineTrack track;
    track.name = CUES_TRACK;
    track.kind = TrackKind::Signal;
    // The marker's time equals the duration, so a fail timeline of 3 seconds signals at second 3.
    track.markers.push_back({.time = seconds, .signal = std::string(signal)});
    return track;
}

// The cast of one scene that the timelines bind to.
struct Cast {
    // Plain pointers to components the scene owns. AddTimeline and AddTaser use them unchecked, so
    // all must be set before the first stage is built.
    engine::Animator* officer = nullptr;
    engine::Animator* suspect = nullptr;
    engine::timeline::SignalReceiver* countdown = nullptr;
};

// AddStage fills this by position, so reordering the fields would silently swap the two clips,
// which share a type.
struct TimelineShape {
    std::string name;
    double seconds = 0.0;
    DirectorWrapMode wrap = DirectorWrapMode::None;
    std::string officerClip;
    std::string suspectClip;
    bool wasted = false;  // ends with the wasted signal
};

PlayableDirector* AddTimeline(GameObject& parent, const TimelineShape& shape, const Cast& cast) {
    // Each timeline gets an asset of its own, handed over to its director below, so no two
    // directors share tracks.
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = shape.name;
    asset->duration = shape.seconds;
    asset->tracks.push_back(AnimationTrack(OFFICER_TRACK, shape.seconds, shape.officerClip));
    asset->tracks.push_back(AnimationTrack(SUSPECT_TRACK, shape.seconds, shape.suspectClip));
    if (shape.wasted) asset->tracks.push_back(EndSignal(shape.seconds, PoliceStoryScene::WASTED_SIGNAL));
    auto* director = CreateChild(parent, shape.name)->AddComponent<PlayableDirector>();
    // Otherwise the timelines of every stage could start together on load; the timeline controller
    // decides which one plays.
    director->SetPlayOnAwake(false);
    director->SetExtrapolationMode(shape.wrap);
    director->SetPlayableAsset(std::move(asset));
    director->SetGenericBinding(OFFICER_TRACK, cast.officer);
    director->SetGenericBinding(SUSPECT_TRACK, cast.suspect);
    // Only a wasted timeline has the cue track, so only it needs the receiver.
    if (shape.wasted) director->SetGenericBinding(CUES_TRACK, cast.countdown);
    return director;
}

Stage AddStage(GameObject& timelines, int index, bool offersTaser, const Cast& cast) {
    // Names count from one while the index counts from zero: index 3 gives "Stage4-Idle".
    const std::string prefix = "Stage" + std::to_string(index + 1) + "-";
    Stage::Timelines stage;
    // Loops because it has to last until the player decides, however long that takes. The pass and
    // fail timelines below hold their last pose instead, so the characters do not snap back when
    // they end.
    stage.idle = AddTimeline(
        timelines, {prefix + "Idle", IDLE_SECONDS, DirectorWrapMode::Loop, "Story-Idle", "Story-Talk", false}, cast);
    stage.pass = AddTimeline(
        timelines, {prefix + "Pass", PASS_SECONDS, DirectorWrapMode::Hold, "Story-Point", "Story-Arrest", false}, cast);
    stage.fail = AddTimeline(
        timelines, {prefix + "Fail", FAIL_SECONDS, DirectorWrapMode::Hold, "Story-Wasted", "Story-Run", true}, cast);
    // Other stages leave both taser timelines at their defaults, and a hit without a taser-end
    // timeline falls back to the driver's own electrocution.
    if (offersTaser) {
        stage.taser = AddTimeline(
            timelines,
            {prefix + "Taser", TASER_SECONDS, DirectorWrapMode::None, "Story-DrawTaser", "Character_Walk", false},
            cast);
        stage.taserEnd = AddTimeline(timelines,
                                     {prefix + "TaserEnd", TASER_END_SECONDS, DirectorWrapMode::Hold, "Story-Idle",
                                      "Character-Elettricuted", false},
                                     cast);
    }
    return Stage(stage);
}

// The officer's first-person view with the taser under it, and the suspect's taser target.
void AddTaser(GameObject& root, const Cast& cast, TimelinesController& timelines) {
    GameObject* eye = CreateChild(root, "StoryCamera", EYE_POSITION);
    eye->AddComponent<engine::VirtualCamera>()->SetPriority(STORY_CAMERA_PRIORITY);
    // Must share the object with the camera controller, which looks for the joystick on its own
    // object in Awake. No animator is added here, so the controller has none to switch off.
    eye->AddComponent<ZRGameplay::VirtualJoystick>();
    eye->AddComponent<TaserCameraController>();

    GameObject* officer = CreateChild(root, "TaserCop");
    auto* officerCopy = officer->AddComponent<ObjectStateCopy>();
    // The default settings apply to both copies: world placement, with the pose of the current
    // timeline.
    officerCopy->SetObjectToCopy(cast.officer->gameObject());
    officerCopy->SetTimelinesController(&timelines);
    auto* taserCop = officer->AddComponent<TaserCop>();
    taserCop->SetObjectStateCopy(officerCopy);
    taserCop->SetMainCamera(eye->transform());
    taserCop->SetClips({}, "HumanoidCharacter-ShootTop");

    GameObject* target = CreateChild(root, "TaserTarget", TARGET_CENTRE);
    target->SetLayer(engine::LayerMask::NameToLayer(Layers::TASER_TARGET));
    target->AddComponent<engine::SphereCollider>()->SetRadius(TARGET_RADIUS);
    auto* suspectCopy = target->AddComponent<ObjectStateCopy>();
    // The default settings leave this object where it is, so the collider stays at its centre
    // while the copy takes the suspect's world placement.
    suspectCopy->SetObjectToCopy(cast.suspect->gameObject());
    suspectCopy->SetTimelinesController(&timelines);
    GameObject* particles = CreateChild(*target, "ElectrocutionParticles");
    // Hidden until a hit that has no taser-end timeline switches them on.
    particles->SetActive(false);
    auto* driver = target->AddComponent<PickupDriver>();
    driver->SetObjectStateCopy(suspectCopy);
    driver->SetParticles(particles);
    driver->SetTaserWait(TASER_WAIT);
}

void BuildScene(const std::string& name, int stageCount, int taserStage) {
    GameObject* root = GameObject::Create(name);
    // Set on the root before the children are created, and their positions are relative to it: the
    // camera ends up at (-400, 1.6, 0).
    root->transform()->SetPosition(SET_POSITION);
    auto* levelRoot = root->AddComponent<LevelRoot>();
    auto* timelines = root->AddComponent<TimelinesController>();
    levelRoot->SetTimelineController(timelines);

    Cast cast;
    // The cast has to be complete before the stages, because the timelines bind to these pointers
    // as they are built.
    cast.officer = AddCharacter(*root, "Officer", EYE_POSITION);
    cast.suspect = AddCharacter(*root, "Suspect", SUSPECT_POSITION);
    GameObject* countdown = CreateChild(*root, "WastedCountdown");
    auto* wasted = countdown->AddComponent<WastedPanelCountdown>();
    cast.countdown = countdown->AddComponent<engine::timeline::SignalReceiver>();
    // Holds a weak reference rather than a raw pointer, so a signal that comes after the countdown
    // is destroyed does nothing.
    cast.countdown->AddReaction(std::string(PoliceStoryScene::WASTED_SIGNAL), [wasted = engine::Ref(wasted)] {
        if (WastedPanelCountdown* live = wasted.Get()) live->Anim_RestartLevel();
    });

    GameObject* timelineParent = CreateChild(*root, "Timelines");
    std::vector<Stage> stages;
    // Five stages with the taser at 4 give 17 timelines: three for each stage and two more for the
    // last. A taser stage outside the range adds no taser timelines, though the taser objects are
    // still built.
    for (int i = 0; i < stageCount; ++i) stages.push_back(AddStage(*timelineParent, i, i == taserStage, cast));
    timelines->SetStages(std::move(stages));
    // Needs the cast's objects as copy sources and the controller that tells which timeline posed
    // them.
    AddTaser(*root, cast, *timelines);

    // Kept: the level manager replays the scene for the same level.
    auto* minigame = root->AddComponent<PoliceStoryMinigame>();
    minigame->Configure({.type = MinigameType::POLICE_STORY,
                         .screen = GameScreenManager::ScreenID::POLICE_STORY_GAME_SCREEN,
                         .isRemovable = false});
    minigame->SetTimelinesController(timelines);
    root->AddComponent<LevelEndAnalytics>();
    root->AddComponent<ChoiceGameEndAnalytics>();
}

}  // namespace

void PoliceStoryScene::Register() {
    PoliceStoryGameScreenTemplate::Register();
    for (const StoryScene& scene : SCENES) RegisterScene(std::string(scene.name), scene.stages, scene.taserStage);
}

void PoliceStoryScene::RegisterScene(std::string name, int stages, int taserStage) {
    // Captured by value because the builder outlives this call. The name serves as both the key
    // and the root object's name.
    engine::SceneRegistry::Register(name, [name, stages, taserStage] { BuildScene(name, stages, taserStage); });
}
