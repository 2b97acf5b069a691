#pragma once
// The boot scene as the start-up services see it: real save buckets on a preferences file, the
// usage statistics, a core canvas with its core-UI interface, all published through the facade's
// core part, and the main-thread dispatcher running.

#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace zrtest {

class StartupFixture : public SaveDataFixture {
protected:
    void SetUp() override {
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        engine::GameObject* canvasObject = engine::GameObject::Create("CoreCanvas");
        m_coreUIInterface = canvasObject->AddComponent<ZRCore::Interface::CoreUIInterface>();
        m_coreUIInterface->SetCoreCanvas(canvasObject->AddComponent<engine::ui::Canvas>());
        m_coreUI.Initialise(m_coreUIInterface);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, &m_stats, nullptr, &m_coreUI, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    }

    [[nodiscard]] engine::ui::Canvas& CoreCanvas() const { return *m_coreUIInterface->GetCoreCanvas(); }

    ZRCore::SaveData::SaveDataManager m_saveData;
    ZRCore::Stats::UseStatsManager m_stats{[] { return std::optional<std::string>("session"); }};
    ZRCore::UI::CoreUI m_coreUI;
    ZRCore::Interface::CoreUIInterface* m_coreUIInterface = nullptr;
};

}  // namespace zrtest
