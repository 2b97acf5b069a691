#pragma once
// One start of the game for the tests that boot it: an offline device with its data in the test's
// folder, and the player's answer to the terms-of-use pop-up; and a fixture that boots so.

#include <filesystem>

#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace zrtest {

// The device, the preferences file in the data folder and the game's scenes; the network-time
// request goes to a closed local port. The caller closes the preferences.
inline void PrepareOfflineBoot(const std::filesystem::path& dataFolder) {
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ZRCore::Utils::NTPServerTimeManager::SetServer({"127.0.0.1", 9});
    engine::PlayerPrefs::Open(dataFolder / "preferences.db");
    BootScene::Register();
    GameScene::Register();
}

[[nodiscard]] inline bool LoadingCompleted() {
    return ZRCore::Umbrella::Loading() && ZRCore::Umbrella::Loading()->IsLoaded();
}

// Presses the pop-up's accept button when it is offered; answers whether it pressed.
inline bool AcceptTermsOfUse() {
    for (const auto& button : engine::ui::Inspector::Buttons())
        if (button.interactable && button.path.ends_with("/AcceptButton"))
            return engine::ui::Inspector::Click(button.path);
    return false;
}

// The engine with the dispatcher's start-up hook, ready to load the boot scene on an offline device
// whose data folder is m_folder.
class OfflineBootTest : public EngineTest {
protected:
    void SetUp() override {
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        PrepareOfflineBoot(m_folder.Path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    TempFolder m_folder;
};

}  // namespace zrtest
