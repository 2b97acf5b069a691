/*
 * Finds a button template by style with a linear search, and loads the asset that holds the list.
 */
#include "game/config/AssetsConfig.h"

#include "platform/engine/Resources.h"

engine::TemplateRef AssetsConfig::GetChoiceButtonModel(ChoicePanel::ButtonTypes btnType) const {
    for (const ChoicePanelType& panel : choicePanels)
        if (panel.buttonTypes == btnType) return panel.button.Get();
    return nullptr;
}

std::shared_ptr<AssetsConfig> AssetsConfig::LoadAsset() {
    // An empty folder gives null, so ConfigAsset::Instance tries again at its next access.
    auto assets = engine::Resources::LoadAll<AssetsConfig>(FOLDER);
    return assets.empty() ? nullptr : assets.front();
}
