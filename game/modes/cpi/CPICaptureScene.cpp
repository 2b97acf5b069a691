/*
 * Builds the whole capture scene in code and registers that builder under the scene's name. The
 * scripted object carries the actor, the director and the signal receiver; the animation player is
 * given that object and finds the animator and director on it. The canvas adds the touch layer,
 * the hint and the completion screen. These parts do not know each other: touches travel through
 * TouchArea's input event, and the end of the timeline travels through CPICompletedEvent.
 */
#include "game/modes/cpi/CPICaptureScene.h"

#include <memory>
#include <string>

#include "game/modes/cpi/CPIAnimationPlayer.h"
#include "game/modes/cpi/CPICanvas.h"
#include "game/modes/cpi/CPICompletedEvent.h"
#include "game/modes/cpi/CPIFTUE.h"
#include "game/modes/cpi/CPILevelCompleteScreen.h"
#include "game/screens/ClickAction.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/timeline/PlayableDirector.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using engine::GameObject;
using engine::timeline::PlayableDirector;
using engine::timeline::SignalReceiver;
using engine::timeline::TimelineAsset;
using engine::timeline::TrackKind;
using Parts = ZRCore::UI::TemplateParts;

// Names the animation that the timeline's single clip plays on the actor's animator.
constexpr const char* ACTOR_STATE = "Character-Friendly";

// The driver's reaction through the whole timeline, then the end of the capture.
std::shared_ptr<const TimelineAsset> ScriptedTimeline() {
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = std::string(CPICaptureScene::NAME);
    timeline->duration = CPICaptureScene::TIMELINE_SECONDS;

    // Track names double as binding keys: \"Actor\" and \"Signals\" must match the names passed to
    // SetGenericBinding, or the track has no target.
    engine::timeline::TimelineTrack actor;
    actor.name = "Actor";
    actor.kind = TrackKind::Animation;
    engine::timeline::TimelineClip reaction;
    reaction.duration = CPICaptureScene::TIMELINE_SECONDS;
    reaction.animationClip = ACTOR_STATE;
    actor.clips.push_back(reaction);
    timeline->tracks.push_back(actor);

    // The marker sits exactly at the timeline's duration, so completion is signalled as the
    // reaction clip ends. Both use TIMELINE_SECONDS, so changing the constant moves them together.
    engine::timeline::TimelineTrack signals;
    signals.name = "Signals";
    signals.kind = TrackKind::Signal;
    signals.markers.push_back(
        {.time = CPICaptureScene::TIMELINE_SECONDS, .signal = std::string(CPICaptureScene::LEVEL_COMPLETE_SIGNAL)});
    timeline->tracks.push_back(signals);
    return timeline;
}

GameObject* BuildScriptedContent() {
    GameObject* scripted = GameObject::Create("Scripted");
    auto* actor = scripted->AddComponent<engine::Animator>();
    actor->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(CPICaptureScene::ACTOR_ANIMATOR));
    auto* completed = scripted->AddComponent<CPICompletedEvent>();
    auto* receiver = scripted->AddComponent<SignalReceiver>();
    // The signal is matched by name, so the receiver and the marker share one constant. The
    // reaction holds a reference, which is tested in case the component has been destroyed.
    receiver->AddReaction(std::string(CPICaptureScene::LEVEL_COMPLETE_SIGNAL),
                          [completed = engine::Ref<CPICompletedEvent>(completed)] {
                              if (completed) completed->TriggerCompleteEvent();
                          });
    auto* director = scripted->AddComponent<PlayableDirector>();
    // The first touch starts it; at its end the scene keeps its last pose.
    director->SetPlayOnAwake(false);
    director->SetExtrapolationMode(engine::timeline::DirectorWrapMode::Hold);
    // The asset is set before the bindings that refer to its tracks.
    director->SetPlayableAsset(ScriptedTimeline());
    director->SetGenericBinding("Actor", actor);
    director->SetGenericBinding("Signals", receiver);
    return scripted;
}

// Children added later lie above earlier ones, so the order of creation decides which element
// receives a touch: the touch layer first, then the hint, then the completion screen.
void BuildCanvas() {
    GameObject* canvasObject = GameObject::Create("CPICanvas");
    Parts::AddRect(*canvasObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    canvasObject->AddComponent<engine::ui::Canvas>();

    // Under everything else, so the screen's button takes its own presses.
    GameObject& touchArea = Parts::AddChild(*canvasObject, "TouchArea", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The image is fully transparent but still a raycast target, which gives the touch area a
    // full-canvas surface to be pressed on.
    touchArea.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    touchArea.AddComponent<ZRGameplay::TouchArea>();

    GameObject& hint = Parts::AddChild(*canvasObject, "FTUE", {0.3f, 0.1f}, {0.7f, 0.3f});
    // The hint lies over the touch area, so it must not catch raycasts, or a finger placed on it
    // would not reach the layer below.
    hint.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    Parts::AddAnimation(hint, CPICaptureScene::FTUE_ANIMATOR, {CPIFTUE::ANIM_CPI_FTUE_IN, CPIFTUE::ANIM_CPI_FTUE_OUT});
    hint.AddComponent<CPIFTUE>();

    // This object is handed to CPICanvas below, which keeps it inactive until the capture
    // completes; until then the full-size screen and its button take no touches.
    GameObject& screenObject = Parts::AddChild(*canvasObject, "LevelCompleteScreen", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = screenObject.AddComponent<CPILevelCompleteScreen>();
    const auto continueButton = Parts::AddButton(screenObject, "ContinueButton", {0.3f, 0.1f}, {0.7f, 0.2f});
    ClickAction::Bind(continueButton.button, *screen, &CPILevelCompleteScreen::PressedContinue);
    canvasObject->AddComponent<CPICanvas>()->SetLevelCompleteScreen(&screenObject);
}

void BuildCaptureScene() {
    // A capture recorded on its own brings the event system that turns touches into presses; after
    // a boot, the boot's one serves and this one stands by.
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The scripted content comes first because the player needs the object. Its data is set right
    // after the component is added, since the player gathers from it on waking.
    GameObject* scripted = BuildScriptedContent();
    auto* player = GameObject::Create("CPIAnimationPlayer")->AddComponent<CPIAnimationPlayer>();
    player->SetGameObjects({scripted});
    player->SetPlayStopTime(CPICaptureScene::PLAY_STOP_SECONDS);
    BuildCanvas();
}

}  // namespace

// Only the builder is stored here. It runs on each load of the scene, so it must create everything
// anew and rely on nothing from an earlier run.
void CPICaptureScene::Register() { engine::SceneRegistry::Register(std::string(NAME), BuildCaptureScene); }
