/*
 * Prepares the start screen one frame after Start and turns its presses into game flow. Playing
 * and the city map both pass the CheckCanPlay gate first, while the shop opens without it.
 */
#include "game/screens/start/StartScreen.h"

#include "game/audio/AudioPlayer.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/popups/PopUpFadeTransition.h"
#include "kit/Controls/OffsetControl.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

using ScreenID = GameScreenManager::ScreenID;

void StartScreen::SetParts(const Parts& parts) {
    m_upgradeButton = parts.upgradeButton;
    m_halvornElements = parts.halvornElements;
    m_policeStoryElements = parts.policeStoryElements;
}

void StartScreen::Awake() { Zarrow::EnableBannerAds(true); }

void StartScreen::OnEnable() { Zarrow::ShowRateUs(); }

void StartScreen::Start() { StartCoroutine(SetUpNextFrame()); }

engine::Routine StartScreen::SetUpNextFrame() {
    co_await engine::NextFrame{};
    m_offsetControl = GetComponent<ZRGameplay::OffsetControl>();
    // Registering this screen is what routes the control's touches to ControlStart; without an
    // OffsetControl on the same object, a press does not start the level through it.
    if (m_offsetControl) m_offsetControl->RegisterControllable(this);
    if (m_upgradeButton) m_upgradeButton->SetActive(ZRCore::Umbrella::GameCoreAccess::CurrentLevel() != 0);
    // With no level manager the level counts as a patrol level, so exactly one of the two
    // decoration sets is switched on.
    const bool story = LevelManager::Exist() && LevelManager::Instance()->isPoliceStoryLevel();
    if (m_halvornElements) m_halvornElements->SetActive(!story);
    if (m_policeStoryElements) m_policeStoryElements->SetActive(story);
}

void StartScreen::ControlStart() {
    // A refused gate has shown its own pop-up; the player taps again after it.
    if (Zarrow::CheckCanPlay({})) GameManager::Instance()->StartGame();
}

void StartScreen::UpgradeButtonPressed() {
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_NEUTRAL_CHOICE);
    GameScreenManager::ReplaceWithShop(ScreenID::START_SCREEN);
}

void StartScreen::OnCityMapPressed() {
    if (!Zarrow::CheckCanPlay({})) return;
    // The callback captures nothing, so it does not depend on this screen, which it replaces. The
    // city map screen is put in place before its minigame is loaded.
    PopUpFadeTransition::FadeThrough(PopUpFadeTransition::PATH, [] {
        GameScreenManager::ReplaceScreen(ScreenID::CITY_MAP_SCREEN);
        GameManager::Instance()->LoadCityMapMinigame();
    });
}
