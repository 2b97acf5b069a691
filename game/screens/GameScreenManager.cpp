#include "game/screens/GameScreenManager.h"

#include <cstddef>

#include "sdk/services/UserInterface/ScreenManager.h"

using ZRUserInterface::ScreenManager;

std::string_view GameScreenManager::GetScreenDir(ScreenID screen) noexcept {
    const auto index = static_cast<std::size_t>(screen);
    return index < ScreenDir.size() ? ScreenDir[index] : ScreenDir.front();
}

ZRUserInterface::Screen* GameScreenManager::PushScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->PushScreen(GetScreenDir(screen), pushBehind, true);
}

ZRUserInterface::Screen* GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind) {
    return ScreenManager::Instance()->ReplaceScreen(GetScreenDir(screen), pushBehind);
}

void GameScreenManager::PopScreen() { ScreenManager::Instance()->PopScreen(); }
