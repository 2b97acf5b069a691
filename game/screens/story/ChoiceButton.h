#pragma once
// One decision button of a story stage: its label and the decision it makes. A press gives
// haptic and sound feedback, tells the analytics, and after its interstitial hands the decision
// to the level.

#include <string>

#include "game/common/Stage.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/services/Localisation/UITextWrapper.h"

class ChoiceButton : public engine::MonoBehaviour {
public:
    static constexpr int FAIL_HAPTICS = 15;
    static constexpr int PASS_HAPTICS = 8;
    static constexpr float HAPTICS_SPACING = 0.1f;

    // Template setting.
    void SetText(ZRLocalisation::Localisation::UITextWrapper* text) noexcept { m_text = text; }

    void SetupButton(const std::string& displayText, Stage::StagePassStates onPressState);
    [[nodiscard]] Stage::StagePassStates passState() const noexcept { return m_passState; }
    [[nodiscard]] std::string label() const;

    // Bound to the button.
    void Button_Pressed();

private:
    engine::Ref<ZRLocalisation::Localisation::UITextWrapper> m_text;
    Stage::StagePassStates m_passState = Stage::StagePassStates::NONE;
};
