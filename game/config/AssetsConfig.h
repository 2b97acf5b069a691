#pragma once

#include <memory>
#include <vector>

#include "game/config/ConfigAsset.h"
#include "game/screens/story/ChoicePanel.h"
#include "platform/engine/Template.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// The template of one story choice-button style.
struct ChoicePanelType {
    ChoicePanel::ButtonTypes buttonTypes = ChoicePanel::ButtonTypes::BLUE;
    engine::ResourceRef<engine::Template> button;

    ZR_FIELDS(buttonTypes, button)
};

// The story choice buttons' templates: the first asset of this type under "Config".
struct AssetsConfig : ConfigAsset<AssetsConfig> {
    static constexpr const char* FOLDER = "Config";

    std::vector<ChoicePanelType> choicePanels;

    // The button of the first entry of that style; null when none has it.
    [[nodiscard]] engine::TemplateRef GetChoiceButtonModel(ChoicePanel::ButtonTypes btnType) const;
    [[nodiscard]] static std::shared_ptr<AssetsConfig> LoadAsset();

    ZR_FIELDS(choicePanels)
};
