#pragma once
// The screen of a story level: the stages' decision buttons, the taser's reticule with its fire
// button, the top bar, and the fail panel that shows when a wrong decision has played out and
// leads, through a fade and an interstitial, to the replay of the stage. Main thread only; the
// fail panel's wait is a routine on the screen and dies with it.

#include <string>

#include "game/screens/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/services/Localisation/UITextWrapper.h"

class ChoicePanel;

class PoliceStoryGameScreen : public GameScreen {
public:
    static constexpr float SHOW_WASTED_PANEL_DELAY = 1.5f;  // seconds, scaled

    // Template values.
    struct Parts {
        ChoicePanel* choicePanel = nullptr;
        engine::GameObject* failPanel = nullptr;
        ZRLocalisation::Localisation::UITextWrapper* failText = nullptr;
        engine::GameObject* taserReticule = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowFail(const std::string& failTextKey);
    engine::Routine FailSequence();
    void ContinueAfterFail();
    void ShowReticule(bool shown);

    engine::Ref<ChoicePanel> m_choicePanel;
    engine::Ref<engine::GameObject> m_failPanel;
    engine::Ref<ZRLocalisation::Localisation::UITextWrapper> m_failText;
    engine::Ref<engine::GameObject> m_taserReticule;
    ZRCore::Subscription m_taserActivated;
    ZRCore::Subscription m_taserHit;
    ZRCore::Subscription m_showFail;
};
