/*
 * Connects the story level's events to the parts of its screen. Start hands the level's data to
 * the choice panel, while the subscriptions made in Awake drive the taser reticule and the fail
 * panel. A fail runs through ShowFail, FailSequence and ContinueAfterFail: a wait, a fade, an
 * interstitial, and then the level goes on.
 */
#include "game/screens/story/PoliceStoryGameScreen.h"

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/modes/story/LevelRoot.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "game/screens/story/ChoicePanel.h"

// Hides the fail panel and the reticule at once, so both wait for their events.
void PoliceStoryGameScreen::SetParts(const Parts& parts) {
    m_choicePanel = parts.choicePanel;
    m_failPanel = parts.failPanel;
    m_failText = parts.failText;
    m_taserReticule = parts.taserReticule;
    if (engine::GameObject* failPanel = m_failPanel.Get()) failPanel->SetActive(false);
    ShowReticule(false);
}

void PoliceStoryGameScreen::Awake() {
    m_taserActivated = GameplayEvents::TaserActivatedEvent().Subscribe([this] { ShowReticule(true); });
    m_taserHit = GameplayEvents::TaserHitTargetEvent().Subscribe([this] { ShowReticule(false); });
    m_showFail = GameplayEvents::ShowPoliceStoryFail().Subscribe([this](const std::string& key) { ShowFail(key); });
}

// The handlers capture this, so they must be gone before the screen is.
void PoliceStoryGameScreen::OnDestroy() {
    m_taserActivated.Reset();
    m_taserHit.Reset();
    m_showFail.Reset();
}

void PoliceStoryGameScreen::Start() {
    ChoicePanel* panel = m_choicePanel.Get();
    // The cast gives null for a level of another kind, and the choice panel is then left without
    // buttons.
    const auto* level = LevelManager::Exist()
                            ? dynamic_cast<const PoliceStoryLevelData*>(LevelManager::Instance()->GetLevelData().get())
                            : nullptr;
    if (!panel || !level) return;
    // Setup must come first, since ShowFirstStage works on the groups it builds.
    panel->Setup(*level);
    panel->ShowFirstStage();
}

void PoliceStoryGameScreen::ShowReticule(bool shown) {
    if (engine::GameObject* reticule = m_taserReticule.Get()) reticule->SetActive(shown);
}

void PoliceStoryGameScreen::ShowFail(const std::string& failTextKey) {
    // The text is set before the panel shows, so an earlier fail's text never appears.
    if (auto* text = m_failText.Get()) text->SetText(Zarrow::GetLocalisedText(failTextKey));
    if (engine::GameObject* failPanel = m_failPanel.Get()) failPanel->SetActive(true);
    StartCoroutine(FailSequence());
}

engine::Routine PoliceStoryGameScreen::FailSequence() {
    co_await engine::WaitForSeconds{SHOW_WASTED_PANEL_DELAY};
    // The fade and the ad can outlast the screen, so their callbacks hold a reference and test it
    // before they continue. The routine itself ends once the fade is started.
    engine::Ref<PoliceStoryGameScreen> self(this);
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [self] {
        Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_POLICE_STORY_FAIL), [self] {
            if (PoliceStoryGameScreen* screen = self.Get()) screen->ContinueAfterFail();
        });
    });
}

// Called from the interstitial's callback. The fail panel is hidden even when there is no level
// root to continue.
void PoliceStoryGameScreen::ContinueAfterFail() {
    if (LevelRoot* root = LevelRoot::Instance()) root->ContinueLevel();
    if (engine::GameObject* failPanel = m_failPanel.Get()) failPanel->SetActive(false);
}
