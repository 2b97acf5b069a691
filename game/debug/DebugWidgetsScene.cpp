#include "game/debug/DebugWidgetsScene.h"

#include <string>

#include "game/config/Tags.h"
#include "game/debug/FrameCounterWidget.h"
#include "game/debug/InfinityControls.h"
#include "game/debug/TouchCounterRecorder.h"
#include "game/debug/test.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/TemplateParts.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

void BuildOverlay() {
    GameObject* canvasObject = GameObject::Create("DebugCanvas");
    Parts::AddRect(*canvasObject, {0.0f, 0.0f}, {1.0f, 1.0f});
    canvasObject->AddComponent<engine::ui::Canvas>();
    GameObject& fps = Parts::AddChild(*canvasObject, "FrameCounter", {0.7f, 0.95f}, {1.0f, 1.0f});
    fps.AddComponent<engine::ui::Text>();
    fps.AddComponent<FrameCounterWidget>();
    Parts::AddChild(*canvasObject, "MemoryOverlay", {0.0f, 0.0f}, {1.0f, 1.0f}).AddComponent<test>();
}

void BuildDebugWidgetsScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(std::string(Tags::MAIN_CAMERA));
    camera->AddComponent<engine::Camera>();
    BuildOverlay();
    auto* heatMap = GameObject::Create("TouchCounterRecorder")->AddComponent<TouchCounterRecorder>();
    heatMap->SetRecordGridSize({DebugWidgetsScene::HEAT_MAP_COLUMNS, DebugWidgetsScene::HEAT_MAP_ROWS});
    heatMap->StartHeatMap(false);
    GameObject* body = GameObject::Create("SteeredBody");
    // Steered over a flat floor, not falling.
    body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    body->AddComponent<InfinityControls>()->SetSetLookAt(true);
}

}  // namespace

void DebugWidgetsScene::Register() { engine::SceneRegistry::Register(std::string(NAME), BuildDebugWidgetsScene); }
