#pragma once
// One start of the game for the tests that boot it: an offline device with its data in the test's
// folder, and the player's answer to the terms-of-use pop-up; and a fixture that boots so.

#include <filesystem>

#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "game/screens/GameScreenManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RunUntil.h"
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

// A plain screen for each screen of the table the game has no template for yet, so that the start
// screen gives way when a play mode shows its screen, as it does once every screen is content.
inline void StandInForMissingScreens() {
    for (const std::string_view path : GameScreenManager::ScreenDir) {
        if (path == GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::NONE) ||
            engine::TemplateRegistry::Find(path))
            continue;
        engine::TemplateRegistry::Register(std::string(path), [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ZRUserInterface::Screen>();
        });
    }
}

[[nodiscard]] inline bool OnStartScreen() {
    const auto* screen = ZRUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    return screen && screen->gameObject()->name() == "StartScreen(Clone)";
}

// The player's play tap: once the start screen is on top and has set itself up (a frame after its
// start), a finger pressed and lifted in the middle of the screen. False when no start screen came.
inline bool TapTheStartScreen() {
    constexpr int FINGER = 1;
    if (!RunFramesUntil(OnStartScreen)) return false;
    engine::Engine::RunFrames(2);
    engine::Input::PressFinger(FINGER, {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    engine::Engine::RunFrames(1);
    engine::Input::ReleaseFinger(FINGER);
    engine::Engine::RunFrames(1);
    return true;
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
