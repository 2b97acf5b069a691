#include "sdk/core/UI/CoreUI.h"

namespace ZRCore::UI {

void CoreUI::ShowInfoPopUp(std::function<void()> /*closedCallback*/, std::optional<std::string> /*overrideBodyText*/) {}

void CoreUI::ShowForceUpgradePopup() {}

engine::ui::Canvas* CoreUI::GetCoreCanvas() const { return nullptr; }

engine::ui::Canvas* CoreUI::GetGameplayCanvas() const { return nullptr; }

void CoreUI::SetGameplayCanvas(engine::ui::Canvas* /*canvas*/) {}

}  // namespace ZRCore::UI
