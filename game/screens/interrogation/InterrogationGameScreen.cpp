/*
 * Runs the interrogation of the driver in the stored car, from the intro to a decision. The intro
 * offers either a bribe or the normal decision buttons, and the licence check can take the place
 * of those buttons. Presses are sent out as UI button events, and this screen listens to the same
 * event, so OnDecision closes the screen down for its own and for other decisions alike. The
 * shared flag m_decided marks that end: handlers and delayed routines test it before they act.
 */
#include "game/screens/interrogation/InterrogationGameScreen.h"

#include <cmath>
#include <memory>

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/extensions/ListExtensions.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/ClickAction.h"
#include "game/screens/interrogation/SpeechBubbleController.h"
#include "game/screens/shared/ButtonController.h"
#include "game/screens/shared/ButtonGroupController.h"
#include "game/screens/shared/DriverInfoController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using Sounds = AudioPlayer::Sounds;

// Each step may be missing, and the caller then gets null and pays nothing.
ZRGameCore::Bank::BaseBank* Bank() {
    const auto* gameCore = ZRCore::Umbrella::GameCore();
    return gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
}

std::string LocalisedRandom(const std::vector<std::string>& keys) {
    return Zarrow::GetLocalisedText(ListExtensions::GetRandom(keys));
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void InterrogationGameScreen::SetParts(const Parts& parts) {
    // Awake reads the button references once to bind their clicks, so a button set after Awake
    // would have no handler. Other parts are looked up at each use, and a missing one is skipped.
    m_buttonGroup = parts.buttonGroup;
    m_driverInfoController = parts.driverInfoController;
    m_speechBubble = parts.speechBubble;
    m_letGoButton = parts.letGoButton;
    m_ticketButton = parts.ticketButton;
    m_arrestButton = parts.arrestButton;
    m_bribeButton = parts.bribeButton;
    m_noThanksButton = parts.noThanksButton;
    m_checkLicense = parts.checkLicenseButton;
    m_licenseButtonsGroup = parts.licenseButtonsGroup;
    m_suspicious = parts.suspicious;
    m_arrest = parts.arrest;
    m_approve = parts.approve;
    m_FTUESwipe = parts.ftueSwipe;
    m_FTUEPointArrest = parts.ftuePointArrest;
    m_FTUEPointApprove = parts.ftuePointApprove;
    m_FTUEPointSuspicious = parts.ftuePointSuspicious;
    m_FTUEText = parts.ftueText;
    m_bribeCopsCrime = parts.bribeCopsCrime;
    m_bribePanel = parts.bribePanel;
    m_textToChange = parts.textToChange;
    m_imageToChange = parts.imageToChange;
    m_moneyParticles = parts.moneyParticles;
    m_coinBank = parts.coinBank;
    m_bribeMoneyText = parts.bribeMoneyText;
    m_customFlavourTextAnimator = parts.customFlavourTextAnimator;
}

// Counts level + 1 steps, so level 0 already earns one modifier. With modifier 2.5, base 50 and
// level 2 the earnings are 57.5, floored to 57 before multiplying. The doubled result is then
// rounded up to a full hundred: 1230 gives 1300, while 1200 stays 1200.
std::int32_t InterrogationGameScreen::BribeMoney(float earningsModifier, int baseEarnings, int level) {
    const float earnings = earningsModifier * static_cast<float>(level + 1) + static_cast<float>(baseEarnings);
    const auto doubled = static_cast<std::int32_t>(std::floor(earnings)) * MULTIPLIER * 2;
    // Dividing by 100.0 keeps the fraction; an integer division would turn 1230 into 12 and leave
    // ceil nothing to round up.
    return static_cast<std::int32_t>(std::ceil(doubled / 100.0)) * 100;
}

void InterrogationGameScreen::Awake() {
    // Every subscription goes into m_subscriptions, which OnDestroy clears; one kept elsewhere
    // would need its own release, since the handlers capture this.
    m_subscriptions.push_back(
        GameplayEvents::UIButtonPressEvent().Subscribe([this](PlayerChoice type, MinigameType) { OnDecision(type); }));
    m_subscriptions.push_back(GameplayEvents::ShowInteroUIEvent().Subscribe([this] { ShowIntro(); }));
    m_subscriptions.push_back(GameplayEvents::NewLicenseSet().Subscribe([this](const std::string& text) {
        if (SpeechBubbleController* bubble = m_speechBubble.Get()) bubble->ShowText(text);
    }));
    m_subscriptions.push_back(
        GameplayEvents::PassportAnimationFinished().Subscribe([this] { OnPassportAnimationFinished(); }));
    m_subscriptions.push_back(GameplayEvents::WrongInformationFound().Subscribe([this] { OnWrongInformationFound(); }));
    m_subscriptions.push_back(GameplayEvents::NoInformationFound().Subscribe([this] {
        if (AnimatorHelper* animator = m_customFlavourTextAnimator.Get()) animator->Play(ANIM_FLAVOURTEXT_NOTHINGWRONG);
    }));
    // Parts are optional, so an absent button is left unbound instead of stopping the set-up.
    const auto Bind = [this](engine::ui::Button* button, void (InterrogationGameScreen::*operation)()) {
        if (button) ClickAction::Bind(*button, *this, operation);
    };
    Bind(m_letGoButton.Get(), &InterrogationGameScreen::LetGoPressed);
    Bind(m_ticketButton.Get(), &InterrogationGameScreen::TicketPressed);
    Bind(m_arrestButton.Get(), &InterrogationGameScreen::ArrestPressed);
    Bind(m_checkLicense.Get(), &InterrogationGameScreen::CheckLicensePressed);
    const auto BindLicense = [&Bind](const engine::Ref<ButtonController>& button,
                                     void (InterrogationGameScreen::*operation)()) {
        // The licence buttons are held as controllers; the clickable Button is fetched from the
        // same object.
        if (ButtonController* controller = button.Get())
            Bind(controller->GetComponent<engine::ui::Button>(), operation);
    };
    BindLicense(m_suspicious, &InterrogationGameScreen::SuspiciousPressed);
    BindLicense(m_arrest, &InterrogationGameScreen::LicenseArrestPressed);
    BindLicense(m_approve, &InterrogationGameScreen::ApprovePressed);
    // Read once, so the hints stay consistent for this screen's life even after
    // LicenseArrestPressed saves the tutorial as seen.
    m_useArrestFTUE = m_useApproveFTUE = !BucketGameplay::GetSeenLicenseFtue(false);
    Bind(m_bribeButton.Get(), &InterrogationGameScreen::TakeBribe);
    Bind(m_noThanksButton.Get(), &InterrogationGameScreen::RejectBribe);
    // At creation rather than before the first frame, so that an intro raised at once (a car parked
    // without a walk-up) is not undone.
    SetShown(m_checkLicense.Get(), false);
    SetShown(m_bribePanel.Get(), false);
    // The car is kept from here on; until this is set, StoredDriver and StoredCharacter answer
    // null and an intro would find nobody.
    m_car = HandOverManager::Instance()->StoredCar();
}

void InterrogationGameScreen::Start() {
    if (Driver* driver = StoredDriver())
        if (DriverInfoController* panel = m_driverInfoController.Get()) panel->ForceShowDriverInfo(driver);
    // Arrest stays hidden until SuspiciousPressed puts it in the place of the suspicious button.
    if (ButtonController* arrest = m_arrest.Get()) arrest->gameObject()->SetActive(false);
}

void InterrogationGameScreen::OnDestroy() {
    // Drops the handlers before the base class tears down, so no event reaches a half-destroyed
    // screen.
    m_subscriptions.clear();
    GameScreen::OnDestroy();
}

// --- The buttons ---------------------------------------------------------------------------------

void InterrogationGameScreen::LetGoPressed() {
    // Decide tests this too, but the test has to come first here or a dead press would still play
    // the sound.
    if (!DecisionsOffered()) return;
    AudioPlayer::Play(Sounds::PATROL_LET_GO);
    Decide(PlayerChoice::LET_GO);
}

void InterrogationGameScreen::TicketPressed() { Decide(PlayerChoice::FINE); }

void InterrogationGameScreen::ArrestPressed() { Decide(PlayerChoice::ARREST); }

// Does not set m_decided itself: the event comes back to OnDecision, which does.
void InterrogationGameScreen::Decide(PlayerChoice choice) {
    if (DecisionsOffered()) GameplayEvents::SendUIButtonPressEvent(choice, MinigameType::INTERROGATION);
}

// A group scaled off the screen cannot be pressed, though its buttons are still there.
bool InterrogationGameScreen::DecisionsOffered() const {
    const ButtonGroupController* group = m_buttonGroup.Get();
    // A screen without a button group counts as offering decisions, so only m_decided can then
    // refuse one.
    return !m_decided && (!group || !group->IsScaledDown());
}

void InterrogationGameScreen::CheckLicensePressed() {
    if (m_decided) return;
    AudioPlayer::Play(Sounds::MENU_NEUTRAL_CHOICE);
    LevelManager::Instance()->LoadMinigame(MinigameType::LICENSE);
    SetShown(m_checkLicense.Get(), false);
    // With the group scaled down DecisionsOffered turns false, so the three normal decisions are
    // refused while the licence is checked. m_decided stays false, which leaves the licence
    // verdicts open.
    if (ButtonGroupController* group = m_buttonGroup.Get()) group->ScaleOffScreen();
    GameplayEvents::SendCheckLicenseEvent();
}

// Any decision, the screen's own or another's (the licence check raises its verdicts too), ends
// what the screen offers; a suspicion only marks the licence, so the driver keeps talking.
void InterrogationGameScreen::OnDecision(PlayerChoice type) {
    if (DriverInfoController* panel = m_driverInfoController.Get()) panel->Hide();
    if (ButtonGroupController* group = m_buttonGroup.Get()) group->ScaleOffScreen();
    if (type == PlayerChoice::SUSPICIOUS) {
        // Only a tutorial run shows the swipe hint, and it comes after the suspicion has been
        // raised.
        if (m_useApproveFTUE) {
            SetShown(m_FTUEText.Get(), true);
            SetShown(m_FTUESwipe.Get(), true);
        }
        return;
    }
    // For a taken bribe this is already true; setting it again changes nothing, and the rest still
    // has to be hidden.
    m_decided = true;
    if (SpeechBubbleController* bubble = m_speechBubble.Get()) bubble->HideText();
    SetShown(m_checkLicense.Get(), false);
}

// --- The licence check ---------------------------------------------------------------------------

void InterrogationGameScreen::SuspiciousPressed() {
    if (m_decided) return;
    // Suspicious is swapped for arrest, which starts deactivated. It becomes pulsing in
    // OnWrongInformationFound, so the player first has to find something wrong on the licence.
    if (ButtonController* suspicious = m_suspicious.Get()) suspicious->gameObject()->SetActive(false);
    if (ButtonController* arrest = m_arrest.Get()) {
        arrest->gameObject()->SetActive(true);
        arrest->SetState(ButtonController::ButtonStates::DEACTIVATED, true);
    }
    SetShown(m_FTUEPointSuspicious.Get(), false);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::SUSPICIOUS, MinigameType::LICENSE);
}

void InterrogationGameScreen::LicenseArrestPressed() {
    // The screen is cleared of buttons and hints before the event goes out; a press after a
    // decision ends here.
    if (!TakeLicenseDecision()) return;
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::ARREST, MinigameType::LICENSE);
    // Only an arrest marks the tutorial as seen. A player who approves instead gets it again on
    // the next screen.
    BucketGameplay::SetSeenLicenseFtue(true);
    GameplayEvents::SendArrestButtonPressedEvent();
}

void InterrogationGameScreen::ApprovePressed() {
    if (!TakeLicenseDecision()) return;
    AudioPlayer::Play(Sounds::PATROL_LET_GO);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::LICENSE);
    GameplayEvents::SendApproveButtonPressedEvent();
}

// Shared first step of both verdicts: it refuses when a decision exists, otherwise removes the
// licence buttons and every hint. It does not record the decision; that happens when the caller's
// event reaches OnDecision.
bool InterrogationGameScreen::TakeLicenseDecision() {
    if (m_decided) return false;
    if (ButtonGroupController* group = m_licenseButtonsGroup.Get()) group->ScaleOffScreen();
    for (engine::GameObject* hint : {m_FTUESwipe.Get(), m_FTUEPointArrest.Get(), m_FTUEPointApprove.Get(),
                                     m_FTUEPointSuspicious.Get(), m_FTUEText.Get()})
        SetShown(hint, false);
    return true;
}

void InterrogationGameScreen::OnPassportAnimationFinished() { StartCoroutine(ShowLicenseButtonsAfter(BUTTONS_DELAY)); }

engine::Routine InterrogationGameScreen::ShowLicenseButtonsAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // A decision may have been made during the wait, and the buttons must not come back after it.
    if (m_decided) co_return;
    if (ButtonGroupController* group = m_licenseButtonsGroup.Get()) group->ScaleOnScreen();
    if (m_useArrestFTUE) {
        SetShown(m_FTUEPointSuspicious.Get(), true);
        // In the tutorial approve is blocked, so the pointed-at suspicious button is the way
        // forward.
        if (ButtonController* approve = m_approve.Get())
            approve->SetState(ButtonController::ButtonStates::DEACTIVATED, true);
    } else if (m_useApproveFTUE) {
        if (ButtonController* suspicious = m_suspicious.Get())
            suspicious->SetState(ButtonController::ButtonStates::DEACTIVATED, true);
        SetShown(m_FTUEPointApprove.Get(), true);
    }
}

void InterrogationGameScreen::OnWrongInformationFound() {
    if (ButtonController* arrest = m_arrest.Get()) arrest->SetState(ButtonController::ButtonStates::PULSE);
    // The pulse above is for everyone; moving the hint from the swipe to the arrest button is for
    // the tutorial only.
    if (!m_useArrestFTUE) return;
    SetShown(m_FTUEText.Get(), false);
    SetShown(m_FTUESwipe.Get(), false);
    SetShown(m_FTUEPointArrest.Get(), true);
}

// --- The intro: the driver's window is open ------------------------------------------------------

void InterrogationGameScreen::ShowIntro() {
    // A missing driver counts as one who does not bribe: the normal buttons appear and the speech
    // stays empty.
    const Driver* driver = StoredDriver();
    const bool bribes = driver && driver->willBribe();
    SetShown(m_bribePanel.Get(), bribes);
    std::string speech;
    // A bribe leaves the decision buttons where they are; RejectBribe is what brings them on
    // screen. The licence button is offered only on the other path.
    if (bribes) {
        OfferBribe(StoredCharacter());
        speech = LocalisedRandom(GameplaySettings::Instance().bribeText);
    } else {
        SetShown(m_bribeButton.Get(), false);
        if (driver) speech = Zarrow::GetLocalisedText(driver->driverReaction().crimeDescriptionKey);
        if (ButtonGroupController* group = m_buttonGroup.Get()) group->ScaleOnScreen();
        const auto settings = Zarrow::GetGameSettings();
        // Without settings the licence check is not offered.
        SetShown(m_checkLicense.Get(),
                 settings && settings->halvornGameSettings.licenseCheckSettings.licenseButtonOnOff);
    }
    if (SpeechBubbleController* bubble = m_speechBubble.Get()) bubble->ShowText(std::move(speech));
}

// --- The bribe -----------------------------------------------------------------------------------

void InterrogationGameScreen::OfferBribe(CharacterController* character) {
    // Missing settings do not cancel the offer: the wait becomes 0 and m_bribeMoney keeps the
    // value it had.
    const auto settings = Zarrow::GetGameSettings();
    const int waitMilliseconds = settings ? settings->halvornGameSettings.bribeSettings.noThanksWaitMilliseconds : 0;
    if (settings) {
        const auto& earnings = settings->halvornGameSettings.earningsSettings;
        m_bribeMoney = BribeMoney(earnings.earningsModifier, earnings.baseEarnings,
                                  ZRCore::Umbrella::GameCoreAccess::CurrentLevel());
    }
    if (engine::ui::Text* amount = m_bribeMoneyText.Get()) amount->SetText(std::to_string(m_bribeMoney));
    // The idle animation follows when the bribe animation reports its end. The Ref covers a
    // character destroyed in between.
    if (character)
        character->PlayBribe([self = engine::Ref<CharacterController>(character)] {
            if (CharacterController* seated = self.Get()) seated->PlayBribeIdle();
        });
    SetShown(m_bribeButton.Get(), true);
    SetShown(m_coinBank.Get(), true);
    // The setting is in milliseconds, so 2500 waits 2.5 seconds before the player can decline.
    StartCoroutine(ShowNoThanksAfter(static_cast<float>(waitMilliseconds) / 1000.0f));
}

engine::Routine InterrogationGameScreen::ShowNoThanksAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::ui::Button* noThanks = m_noThanksButton.Get();
    // Taken meanwhile: the offer has gone.
    if (!noThanks || m_decided) co_return;
    SetShown(noThanks, true);
    if (auto* animator = noThanks->GetComponent<AnimatorHelper>()) animator->Play(ANIM_CLAIMIN);
}

void InterrogationGameScreen::TakeBribe() {
    if (m_decided) return;
    // Nothing on the screen changes until the reward arrives, so an ad without a reward leaves the
    // offer open. The Ref guards against the screen being destroyed while the ad runs.
    Zarrow::ShowRewardAd(std::string(AdLocations::REWARD_BRIBE),
                         [self = engine::Ref<InterrogationGameScreen>(this)] {
                             if (InterrogationGameScreen* screen = self.Get()) screen->OnRewardSuccess();
                         },
                         {});
}

void InterrogationGameScreen::OnRewardSuccess() {
    // Paid once, and only while the offer stands.
    if (m_decided) return;
    // Set at once, not left to OnDecision, because PayBribe raises its event only after two waits.
    // In between, a second reward, a refusal or the delayed no-thanks button must find the matter
    // closed.
    m_decided = true;
    AudioPlayer::Play(Sounds::INTERROGATION_ACCEPT_BRIBE);
    SetShown(m_bribePanel.Get(), false);
    SetShown(m_bribeButton.Get(), false);
    SetShown(m_noThanksButton.Get(), false);
    SetShown(m_moneyParticles.Get(), true);
    StartCoroutine(PayBribe());
}

// Waits MONEY_DELAY, pays, waits BUTTONS_DELAY and only then announces the bribe, so the money is
// in the bank before others react to the decision. Without a bank the payment is skipped but the
// decision still goes out, as the interrogation would otherwise not end.
engine::Routine InterrogationGameScreen::PayBribe() {
    co_await engine::WaitForSeconds{MONEY_DELAY};
    if (ZRGameCore::Bank::BaseBank* bank = Bank())
        bank->AddMoney(m_bribeMoney, std::string(CONTEXT), std::string(REWARD_TYPE), {});
    co_await engine::WaitForSeconds{BUTTONS_DELAY};
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::BRIBE, MinigameType::INTERROGATION);
}

// Turning the bribe down is not a decision on the driver, so m_decided stays false and the normal
// buttons come on for the player to judge.
void InterrogationGameScreen::RejectBribe() {
    if (m_decided) return;
    SetShown(m_bribePanel.Get(), false);
    if (SpeechBubbleController* bubble = m_speechBubble.Get())
        bubble->ShowText(LocalisedRandom(GameplaySettings::Instance().rejectedBribeText));
    SetShown(m_bribeButton.Get(), false);
    SetShown(m_noThanksButton.Get(), false);
    if (ButtonGroupController* group = m_buttonGroup.Get()) group->ScaleOnScreen();
    // One line of the driver information now names the attempted bribe as the crime.
    if (engine::ui::Text* line = m_textToChange.Get())
        line->SetText(Zarrow::GetLocalisedText(m_bribeCopsCrime.crimeDescriptionKey));
    const auto settings = Zarrow::GetGameSettings();
    engine::ui::Image* lineImage = m_imageToChange.Get();
    const DriverInfoController* panel = m_driverInfoController.Get();
    // The line takes the panel's bad colour only when infoColourCoding is 0; with another value or
    // no settings it keeps the colour it has.
    if (settings && settings->halvornGameSettings.uiSettings.infoColourCoding == 0 && lineImage && panel)
        lineImage->SetColor(panel->badColor());
    SetShown(m_coinBank.Get(), false);
    if (CharacterController* character = StoredCharacter()) character->PlayBribeRejected();
}

// --- Helpers -------------------------------------------------------------------------------------

Driver* InterrogationGameScreen::StoredDriver() const {
    // Goes through the Ref each time, so a car destroyed after Awake gives null; callers must
    // expect that.
    const Car* car = m_car.Get();
    return car ? car->CarDriver() : nullptr;
}

CharacterController* InterrogationGameScreen::StoredCharacter() const {
    const Car* car = m_car.Get();
    return car ? car->Character() : nullptr;
}

// Accepts null, so callers can pass the result of Ref::Get directly without testing each optional
// part.
void InterrogationGameScreen::SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the button's whole object, not just the component, so its label and picture go with it.
void InterrogationGameScreen::SetShown(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
