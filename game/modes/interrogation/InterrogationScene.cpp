/*
 * Builds the interrogation scene in code and registers the builder under the scene's name. The
 * root carries InterrogationMinigame, and its children are the markers, the light and the camera
 * rig, whose transforms are handed to the play mode through its setters. The play mode finds the
 * rig by itself, by searching its children for PoliceCameraController, so the rig must stay under
 * the root.
 */
#include "game/modes/interrogation/InterrogationScene.h"

#include "game/levels/LevelManager.h"
#include "game/modes/interrogation/InterrogationEnvironmentTemplates.h"
#include "game/modes/interrogation/InterrogationMinigame.h"
#include "game/modes/interrogation/PoliceCameraController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ChildObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Light.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

using engine::CreateChild;
using engine::GameObject;
using engine::Vector3;

// Far enough to the side of the road that no traffic car reaches the parked one.
const Vector3 SET_POSITION{200.0f, 0.0f, 0.0f};
// The parked car's ride height; the officer stands by the driver's window, and walks up from
// behind the car.
const Vector3 CAR_SPAWN{0.0f, 0.8f, 0.0f};
// Relative to the root, like the other child positions here: in the world this is (198.4, 1.6,
// 0.3).
const Vector3 CAMERA_POSITION{-1.6f, 1.6f, 0.3f};
// Shares x and y with CAMERA_POSITION and lies 6.3 units behind it in z, so the approach runs
// along the car's side.
const Vector3 RIG_START{-1.6f, 1.6f, -6.0f};

void MakeCameraRig(GameObject& root) {
    GameObject* rig = CreateChild(root, "PoliceCameraRig", RIG_START);
    rig->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(InterrogationScene::RIG_ANIMATOR));
    rig->AddComponent<PoliceCameraController>()->SetAnimatorHelper(rig->AddComponent<AnimatorHelper>());
}

void BuildInterrogationScene() {
    GameObject* root = GameObject::Create(LevelManager::INTERROGATION_SCENE);
    root->transform()->SetPosition(SET_POSITION);
    auto* interrogation = root->AddComponent<InterrogationMinigame>();
    interrogation->Configure({.type = MinigameType::INTERROGATION,
                              .screen = GameScreenManager::ScreenID::INTERROGATIONMINIGAMESCREEN,
                              .isRemovable = true});
    interrogation->SetCarSpawn(CreateChild(*root, "CarSpawn", CAR_SPAWN)->transform());
    interrogation->SetCameraPosition(CreateChild(*root, "CameraPosition", CAMERA_POSITION)->transform());
    // Starts on the same spot as the marker but needs an object of its own: PlaceCamera and Update
    // change its height, while the marker keeps the original x, y and z.
    interrogation->SetCameraAttach(CreateChild(*root, "CameraAttach", CAMERA_POSITION)->transform());
    GameObject* nightLight = CreateChild(*root, "NightLight", {0.0f, 4.0f, 0.0f});
    nightLight->AddComponent<engine::Light>()->SetType(engine::LightType::Point);
    interrogation->SetNightLight(nightLight);
    interrogation->SetSceneSpawn(CreateChild(*root, "SceneSpawn")->transform());
    MakeCameraRig(*root);
}

}  // namespace

void InterrogationScene::Register() {
    // Only the function is passed on below, so registering creates no scene objects.
    InterrogationEnvironmentTemplates::Register();
    engine::SceneRegistry::Register(LevelManager::INTERROGATION_SCENE, BuildInterrogationScene);
}
