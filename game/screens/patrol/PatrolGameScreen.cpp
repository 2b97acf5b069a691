/*
 * Runs the decision buttons as a loop through gameplay events: the let-go, PA and ram handlers
 * publish the player's choice, and a subscription made in Awake brings it back to OnButtonPress,
 * which changes the buttons. OnShowDriverInfo starts a round by working out the offer and
 * resetting the buttons; a let-go ends it. m_requestCount carries the pull-over's progress between
 * presses and returns to zero on a let-go or a completed minigame. A lapsed offer and a failed
 * chase both end as a let-go. Parts are held as references and checked before use, so a missing
 * one is skipped.
 */
#include "game/screens/patrol/PatrolGameScreen.h"

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "game/cosmetics/ObjectCustomisationScreen.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/drivers/Driver.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/patrol/ChaseButton.h"
#include "game/screens/patrol/LockInputController.h"
#include "game/screens/shared/ButtonGroupController.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using Sounds = AudioPlayer::Sounds;
using ScreenID = GameScreenManager::ScreenID;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* target = object.Get()) target->SetActive(shown);
}

// For a component the object that carries it is switched, so the component goes inactive along
// with its children.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (auto* target = component.Get()) target->gameObject()->SetActive(shown);
}

// Robber and VIP levels take no decisions; without a game manager there is no such level.
bool CanUserInteract() { return !GameManager::Exist() || GameManager::Instance()->CanUserInteract(); }

bool IsVIPLevel() { return LevelManager::Exist() && LevelManager::Instance()->IsVIPLevel(); }

// Without settings the answer is no, and the upgrade button stays hidden.
bool ShowUpgradeButtonDuringGameplay() {
    const auto settings = Zarrow::GetGameSettings();
    return settings && settings->halvornGameSettings.uiSettings.showUpgradeButtonDuringGameplay;
}

// The speed matters while forcing; releasing the cars sends 0 in its place.
void ForceCarsToSameSpeed(bool force) {
    GameplayEvents::SendForceCarsToSameSpeed(force, force ? GameplaySettings::Instance().defaultPlayerSpeed : 0.0f);
}

}  // namespace

void PatrolGameScreen::SetParts(const Parts& parts) {
    m_ramButton = parts.ramButton;
    m_letGoButton = parts.letGoButton;
    m_PullOverButton = parts.pullOverButton;
    m_PAButton = parts.paButton;
    m_chaseButton = parts.chaseButton;
    m_robberButton = parts.robberButton;
    m_vipButton = parts.vipButton;
    m_accelerator = parts.accelerator;
    m_PullOverLockInput = parts.pullOverLockInput;
    m_ramLockInput = parts.ramLockInput;
    m_buttons = parts.buttons;
    m_paButtonAnimatorHelper = parts.paButtonAnimatorHelper;
    m_animatorHelper = parts.animatorHelper;
    m_upgradeButton = parts.upgradeButton;
    m_topUI = parts.topUI;
    m_moneyTruckRewardVfx = parts.moneyTruckRewardVfx;
    m_vfxTransform = parts.vfxTransform;
}

// The handlers capture this, so their subscriptions are kept in a member of the screen and not in
// locals.
void PatrolGameScreen::Awake() {
    m_subscriptions.push_back(GameplayEvents::UIButtonPressEvent().Subscribe(
        [this](PlayerChoice choice, MinigameType /*type*/) { OnButtonPress(choice); }));
    m_subscriptions.push_back(
        GameplayEvents::ShowDriverInfoEvent().Subscribe([this](Driver* driver) { OnShowDriverInfo(driver); }));
    const auto scaleOff = [this] {
        if (auto* buttons = m_buttons.Get()) buttons->ScaleOffScreen();
    };
    m_subscriptions.push_back(GameplayEvents::HidePlayerChoiceUI().Subscribe(scaleOff));
    m_subscriptions.push_back(GameplayEvents::DriverCompiling().Subscribe(scaleOff));
    m_subscriptions.push_back(
        GameplayEvents::MinigameComplete().Subscribe([this](MinigameType) { m_requestCount = REQUEST_ZERO; }));
    m_subscriptions.push_back(
        GameplayEvents::ToggleUpgradeButtons().Subscribe([this](bool show) { OnToggleUpgradeButtons(show); }));
    m_subscriptions.push_back(GameplayEvents::VIPReady().Subscribe([this] { SetShown(m_vipButton, true); }));
    m_subscriptions.push_back(GameplayEvents::VIPNoThanks().Subscribe([this] { OnVIPNoThanks(); }));
    m_subscriptions.push_back(GameplayEvents::ChaseFailed().Subscribe([this] { OnOfferTimedOut(); }));
    m_subscriptions.push_back(
        GameplayEvents::MoneyTruckScanned().Subscribe([this](Car* truck) { ShowMoneyTruckReward(truck); }));
    m_subscriptions.push_back(
        ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { UpdateTopControls(); }));
}

// Both offers lapse through the same handler. They are hidden here so that no countdown runs
// before a suspect has been read.
void PatrolGameScreen::Start() {
    for (auto* offer : {m_chaseButton.Get(), m_robberButton.Get()}) {
        if (!offer) continue;
        offer->gameObject()->SetActive(false);
        offer->Config([this] { OnOfferTimedOut(); });
    }
    SetShown(m_vipButton, false);
    UpdateTopControls();
}

// The top bar is hidden here but not shown again; OnOfferTimedOut and OnVIPNoThanks do that. On
// level index 0 the upgrade button stays hidden whatever the settings say.
void PatrolGameScreen::UpdateTopControls() {
    const bool interactive = CanUserInteract();
    const bool vipLevel = IsVIPLevel();
    SetShown(m_upgradeButton, !vipLevel && ShowUpgradeButtonDuringGameplay() &&
                                  ZRCore::Umbrella::GameCoreAccess::CurrentLevel() != 0 && interactive);
    SetShown(m_accelerator, interactive);
    if (vipLevel) SetShown(m_topUI, false);
}

void PatrolGameScreen::SendLetGoButtonPress() {
    AudioPlayer::Play(Sounds::PATROL_LET_GO);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);
}

// The first pull-over and the later PA requests go out as the same choice; PullOverRequest tells
// them apart by the count.
void PatrolGameScreen::SendPAButtonPress() {
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::PA, MinigameType::PATROL);
}

void PatrolGameScreen::SendRamButtonPress() {
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::RAM, MinigameType::PATROL);
}

void PatrolGameScreen::OnStartChasePressed() {
    AudioPlayer::Play(Sounds::MENU_CORRECT_CHOICE);
    // The offer is taken: its countdown must not lapse into a let-go while the chase loads.
    SetShown(m_chaseButton, false);
    if (GameManager::Exist()) GameManager::Instance()->LoadChaseMiniGame(false);
}

void PatrolGameScreen::OnStartRobberPressed() {
    AudioPlayer::Play(Sounds::MENU_CORRECT_CHOICE);
    // The ad's callback runs later, when this screen may be gone, so it holds a checked reference
    // instead of this. The chase loads either way; the screen is needed just to hide the offer.
    const engine::Ref<PatrolGameScreen> self(this);
    Zarrow::ShowRewardAd(
        std::string(AdLocations::REWARD_ROBBERY),
        [self] {
            if (auto* screen = self.Get()) SetShown(screen->m_robberButton, false);
            if (GameManager::Exist()) GameManager::Instance()->LoadChaseMiniGame(true);
        },
        nullptr);
}

void PatrolGameScreen::UpgradeButtonPressed() {
    AudioPlayer::Play(Sounds::MENU_NEUTRAL_CHOICE);
    // The cars are held at the default player speed while the shop is open, and its completion
    // releases them.
    ForceCarsToSameSpeed(true);
    auto* shop = dynamic_cast<ZRGameplay::ObjectCustomisationScreen*>(
        GameScreenManager::ReplaceScreen(ScreenID::OBJECT_CUSTOMISATION_SCREEN));
    if (!shop) return;
    // The completion captures nothing, so it does not depend on this screen, which the shop has
    // replaced.
    shop->SetOnComplete([] {
        ForceCarsToSameSpeed(false);
        GameScreenManager::ReplaceScreen(ScreenID::PATROLMINIGAMESCREEN);
    });
}

// Reacts to the event and not to the tap, so a let-go sent by a lapsed offer is handled like a
// pressed one. Choices without a case leave the screen as it is.
void PatrolGameScreen::OnButtonPress(PlayerChoice choice) {
    switch (choice) {
        case PlayerChoice::LET_GO:
            m_requestCount = REQUEST_ZERO;
            if (auto* buttons = m_buttons.Get()) buttons->ScaleOffScreen();
            SetShown(m_accelerator, true);
            break;
        case PlayerChoice::PA:
            PullOverRequest();
            break;
        case PlayerChoice::RAM:
            if (auto* lock = m_ramLockInput.Get()) lock->LockInput(TIME_LOCKTIME);
            break;
        default:
            break;
    }
}

void PatrolGameScreen::OnShowDriverInfo(const Driver* driver) {
    SetShown(m_accelerator, false);
    if (auto* buttons = m_buttons.Get()) buttons->ScaleOnScreen();
    // No driver counts as an ordinary one. A runner met before the pursuit tool is unlocked also
    // gets the ordinary buttons.
    const auto kind = driver ? driver->specialDriver() : DriverData::SpecialDrivers::NONE;
    const bool chase = kind == DriverData::SpecialDrivers::RUNNER && ToolManager::HasToolUnlocked(ToolManager::PURSUIT);
    ResetButtons(chase, kind == DriverData::SpecialDrivers::ROBBER);
}

void PatrolGameScreen::ResetButtons(bool chaseOffered, bool robberOffered) {
    // Config ends a cool-down left from the last suspect and brings back the tool's own lock
    // state, which also lifts the block of a fourth pull-over press.
    for (auto* lock : {m_PullOverLockInput.Get(), m_ramLockInput.Get()})
        if (lock) lock->Config();
    SetShown(m_PAButton, false);
    // A runner's offer gives ordinary = false, which hides let go, pull over and ram together;
    // with no offer all three show. One driver has one kind, so the two offers are never made at
    // once.
    const bool ordinary = !chaseOffered && !robberOffered;
    SetShown(m_PullOverButton, ordinary);
    SetShown(m_ramButton, ordinary);
    SetShown(m_letGoButton, ordinary);
    // The pull-over's slot carries its lock, whose level label would still show over an offer.
    if (auto* lock = m_PullOverLockInput.Get()) lock->gameObject()->SetActive(ordinary);
    SetShown(m_robberButton, robberOffered);
    if (robberOffered) {
        SetShown(m_topUI, false);
        SetShown(m_upgradeButton, false);
        if (auto* robber = m_robberButton.Get()) robber->SetRobber(true);
        SetShown(m_vipButton, false);
        AudioPlayer::Play(Sounds::PURSUIT_BANK_ROBBER_RADIO);
    } else {
        // Without an offer this hides the chase button, which also clears one left from the last
        // suspect.
        SetShown(m_chaseButton, chaseOffered);
        if (auto* chase = m_chaseButton.Get()) chase->SetRobber(false);
    }
}

// Counts through one suspect's presses. Press 1 finds 0, swaps the looks and sets 1 without a
// cool-down. Presses 2 and 3 find 1 and 2, and each starts a two-second block and adds one. Press
// 4 finds 3, blocks the button with no end time and plays the deactivated look.
void PatrolGameScreen::PullOverRequest() {
    auto* lock = m_PullOverLockInput.Get();
    if (m_requestCount == REQUEST_ZERO) {
        SetShown(m_PullOverButton, false);
        SetShown(m_PAButton, true);
        m_requestCount = 1;
    } else if (m_requestCount < REQUEST_THREE) {
        if (lock) lock->LockInput(TIME_LOCKTIME);
        ++m_requestCount;
    } else {
        if (lock) lock->LockInput();
        if (auto* helper = m_paButtonAnimatorHelper.Get()) helper->Play(ANIM_PA_DEACTIVATED);
    }
}

void PatrolGameScreen::OnOfferTimedOut() {
    AudioPlayer::Play(Sounds::MENU_INCORRECT_CHOICE);
    SetShown(m_topUI, true);
    SendLetGoButtonPress();
    // Runs after the top bar is shown, so that on a VIP level the bar is hidden again.
    UpdateTopControls();
}

void PatrolGameScreen::OnToggleUpgradeButtons(bool show) {
    auto* helper = m_animatorHelper.Get();
    if (!helper) return;
    const std::string_view state = show ? ANIM_SHOW : ANIM_HIDE;
    // Playing the current state again would restart its animation, so a repeated request is
    // dropped.
    if (helper->GetCurrentStateName(0) != state) helper->Play(state);
}

void PatrolGameScreen::OnVIPNoThanks() {
    SetShown(m_topUI, true);
    SetShown(m_upgradeButton, true);
    SetShown(m_accelerator, true);
}

void PatrolGameScreen::ShowMoneyTruckReward(const Car* moneyTruck) {
    auto* vfx = m_moneyTruckRewardVfx.Get();
    const auto* camera = engine::Camera::main();
    if (!vfx || !moneyTruck || !camera) return;
    // Viewport coordinates run from 0 to 1 across the camera's view and are scaled by the effect
    // area's size: x 0.5 in an area 1000 wide gives 500. Without a rect the area is empty and the
    // position is the anchor itself.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(moneyTruck->transform()->position());
    if (auto* rect = m_vfxTransform.Get()) {
        const auto* area = vfx->GetComponent<engine::ui::RectTransform>();
        const engine::Rect bounds = area ? area->rect() : engine::Rect{};
        rect->SetAnchoredPosition({viewport.x * bounds.width, viewport.y * bounds.height});
    }
    // Shown after it is placed, so the effect does not appear at its old position first.
    vfx->SetActive(true);
}
