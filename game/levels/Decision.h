#pragma once

#include <string>

#include "game/screens/story/ChoicePanel.h"
#include "platform/engine/records/Reflection.h"

// One story stage's choice: its two buttons' texts and keys, the fail text and the taser offer.
struct Decision {
    std::string name = "Stage";
    ChoicePanel::ButtonTypes buttonType = ChoicePanel::ButtonTypes::BLUE;
    std::string passBtnText;
    std::string passBtnTextLocalisedKey;
    std::string failBtnText;
    std::string failBtnTxtLocalisedKey;
    std::string failTextLocalisedKey;  // shown when the stage is failed
    bool taserEnabled = false;
    bool reverseBtnOrder = false;  // the two buttons swap places

    ZR_FIELDS(name, buttonType, passBtnText, passBtnTextLocalisedKey, failBtnText, failBtnTxtLocalisedKey,
              failTextLocalisedKey, taserEnabled, reverseBtnOrder)
};
