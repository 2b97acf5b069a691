/*
 * Turns screen ids into template paths and passes them to the SDK's screen manager, which owns the
 * stack; no state is kept here.
 */
#include "game/screens/GameScreenManager.h"

#include <cstddef>

#include "game/screens/CompletableScreen.h"
#include "sdk/services/UserInterface/ScreenManager.h"

using ZRUserInterface::ScreenManager;

std::string_view GameScreenManager::GetScreenDir(ScreenID screen) noexcept {
    // A negative id becomes a huge unsigned index, so the single upper-bound test rejects it too:
    // -1 yields "NONE".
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

void GameScreenManager::ReplaceWithShop(ScreenID backTo) {
    auto* shop = dynamic_cast<CompletableScreen*>(ReplaceScreen(ScreenID::OBJECT_CUSTOMISATION_SCREEN));
    // The cast gives null both for a refused replacement and for a screen without a completion.
    // The id is captured by value because the completion runs after this call has returned.
    if (shop) shop->SetOnComplete([backTo] { ReplaceScreen(backTo); });
}
