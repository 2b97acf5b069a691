#pragma once
// Asks the player to install the newer version: its button opens the store page of the core
// settings' links.

#include "sdk/core/UI/PopUpBase.h"

namespace ZRCore::UI {

class PopupForceUpgrade : public PopUpBase {
public:
    // Opens the store page; nothing without core settings or a store address.
    void OnUpgradePressed();
    void BindUpgradeButton(engine::ui::Button& button);

protected:
    void Awake() override;
};

}  // namespace ZRCore::UI
