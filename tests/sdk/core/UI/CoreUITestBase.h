#pragma once
// Fixture for pop-up and canvas tests: a boot scene with the core canvas and its core-UI
// interface, the core UI published through the facade, and helpers that make pop-up templates.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace zrtest {

class CoreUITestBase : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* boot = engine::GameObject::Create("CoreCanvas");
        m_coreCanvas = boot->AddComponent<engine::ui::Canvas>();
        boot->AddComponent<engine::ui::RectTransform>();
        m_interface = boot->AddComponent<ZRCore::Interface::CoreUIInterface>();
        m_interface->SetCoreCanvas(m_coreCanvas);
        m_coreUI.Initialise(m_interface);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, m_saveData, nullptr, nullptr, nullptr, &m_coreUI, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    }

    // A controller whose states have these lengths in seconds.
    [[nodiscard]] static std::shared_ptr<engine::AnimatorController> Controller(
        std::vector<std::pair<std::string, float>> states) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Test";
        for (auto& [name, length] : states) controller->states.push_back({std::move(name), length});
        return controller;
    }

    // An animator on the object playing a controller with "Intro" and "Outro" of `seconds` each.
    static engine::Animator& AddIntroOutroAnimator(engine::GameObject& object, float seconds) {
        auto* animator = object.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller({{"Intro", seconds}, {"Outro", seconds}}));
        return *animator;
    }

    // A UIAnimator with the "Intro" and "Outro" states over an animator of `seconds` each.
    static void AddUIAnimator(engine::GameObject& object, float seconds) {
        AddIntroOutroAnimator(object, seconds);
        auto* uiAnimator = object.AddComponent<ZRCore::UI::UIAnimator>();
        uiAnimator->AddState("Intro");
        uiAnimator->AddState("Outro");
    }

    // A template whose root gets the component T.
    template <typename T>
    [[nodiscard]] static engine::TemplateRef PopUpTemplate(std::string path) {
        return engine::TemplateRegistry::Register(std::move(path),
                                                  [](engine::GameObject& root) { root.AddComponent<T>(); });
    }

    // Published with the core part when a fixture sets it before SetUp.
    ZRCore::SaveData::SaveDataManager* m_saveData = nullptr;
    engine::ui::Canvas* m_coreCanvas = nullptr;
    ZRCore::Interface::CoreUIInterface* m_interface = nullptr;
    ZRCore::UI::CoreUI m_coreUI;
    SdkLogCapture m_sdkLog;
};

}  // namespace zrtest
