/*
 * Runs the end of a level as one chain. Start works out the coins and sets up one of two reward
 * offers; the offers' callbacks or the screen's own collect button then lead to a payment. Each
 * payment path passes StartPayment, whose flag lets the first one through and turns later ones
 * away. The Pay coroutine waits, books the amount, waits again and calls Continue, which saves and
 * moves on to the prize box, the leaderboard and the reset. The paths share m_coinReward, which is
 * doubled in Start before the display shows it.
 */
#include "game/screens/levelcomplete/LevelCompleteScreen.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "game/audio/AudioPlayer.h"
#include "game/extensions/ListExtensions.h"
#include "game/facade/Zarrow.h"
#include "game/flavour/ResultsFlavourTextManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/ClickAction.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/leaderboard/LeaderboardScreen.h"
#include "game/screens/levelcomplete/EarningsQTE.h"
#include "game/screens/levelcomplete/SettingsDelay.h"
#include "game/screens/levelcomplete/ThemeProgressBar.h"
#include "game/themes/ThemeManager.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using Sounds = AudioPlayer::Sounds;
using Type = VideoEarningsButtons::ButtonTypePressed;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// With a modifier of 10, a base of 50 and level 4, this gives 10 x 5 + 50 = 100 coins, or 300
// after a robber chase. The tripling follows the floor, so a chase pays an exact multiple of the
// plain result.
std::int64_t LevelCompleteScreen::CoinsForLevel(int level, const ZRVorna::EarningsSettings& earnings,
                                                bool robberChase) {
    // In single precision, as the settings are; a saturating floor keeps wild remote values in range.
    const std::int64_t coins = engine::Mathf::FloorToInt(earnings.earningsModifier * static_cast<float>(level + 1) +
                                                         static_cast<float>(earnings.baseEarnings));
    return robberChase ? coins * ROBBER_CHASE_MULTIPLIER : coins;
}

void LevelCompleteScreen::SetParts(const Parts& parts) {
    m_rewardText = parts.rewardText;
    m_coinVFX = parts.coinVFX;
    m_collectButton = parts.collectButton ? parts.collectButton->gameObject() : nullptr;
    if (parts.collectButton) ClickAction::Bind(*parts.collectButton, *this, &LevelCompleteScreen::ResetGame);
    m_videoButton = parts.videoButton;
    m_doubleTripleParent = parts.doubleTripleParent;
    m_earningsQTE = parts.earningsQTE;
    m_qteParent = parts.qteParent;
    m_themeProgressBar = parts.themeProgressBar;
    m_resultText = parts.resultText;
    m_flavourText = parts.flavourText;
    m_flavourTextEmoji = parts.flavourTextEmoji;
    m_moneyEarnedStandard = parts.moneyEarnedStandard;
    m_moneyEarnedQTE = parts.moneyEarnedQTE;
    m_ambientAd = parts.ambientAd;
    m_keyWidget = parts.keyWidget;
}

// The offers are set up with the single amount, and only then is m_coinReward doubled. With 100
// coins the text starts at 100 while the field is 200 by the end of this call, so a payment taken
// from the field is doubled even if the animation has not played yet.
void LevelCompleteScreen::Start() {
    const auto settings = Zarrow::GetGameSettings();
    const ZRVorna::HalvornGameSettings tuning =
        settings ? settings->halvornGameSettings : ZRVorna::HalvornGameSettings();
    m_rewardVideoSettings = tuning.youEarnedVideoRewardButtons;
    m_earningsQTESettings = tuning.earningsQTESettings;
    // The level has already advanced: the current index is the number of the level just finished.
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    m_coinReward =
        CoinsForLevel(level, tuning.earningsSettings, GameManager::Exist() && GameManager::Instance()->RobberChase());
    m_showingQTE = tuning.resultsScreenSettings.showEarningsQTE;
    if (m_rewardText) m_rewardText->SetText(std::to_string(m_coinReward));
    SetUpRewardControls();

    m_moneyEarned = m_showingQTE ? m_moneyEarnedQTE : m_moneyEarnedStandard;
    m_coinReward *= DOUBLING_MULTIPLIER;
    if (m_videoButton) m_videoButton->UpdateAmount(m_coinReward);
    // The handle is kept because StartPayment stops this coroutine. In the needle layout the wait
    // also covers the delay of the needle's collect button.
    m_doubling = StartCoroutine(PresentDoubling(
        m_showingQTE ? SettingsDelay::WholeSeconds(m_earningsQTESettings.collectButtonDelay) + DOUBLING_WAIT
                     : DOUBLING_WAIT));

    if (ThemeProgressBar* bar = m_themeProgressBar.Get())
        bar->Show(ThemeManager::Exist() ? ThemeManager::Instance()->GetNextThemeIcon() : nullptr,
                  ThemeManager::GetThemeProgress());
    ShowResultText();
    AudioPlayer::Play(Sounds::AMBIENT_DAY_COMPLETE);
}

void LevelCompleteScreen::SetUpRewardControls() {
    SetShown(m_doubleTripleParent, !m_showingQTE);
    SetShown(m_qteParent, m_showingQTE);
    // Both offers are hidden before the chosen one is shown, so the other stays hidden whatever
    // state the template left it in.
    HideRewardControls();
    if (!m_showingQTE) {
        SetUpVideoButtons();
        return;
    }
    EarningsQTE* needle = m_earningsQTE.Get();
    if (!needle) return;
    needle->gameObject()->SetActive(true);
    // The needle holds the callback and may call it after the screen has gone, so the lambda
    // carries a Ref and tests it instead of capturing this.
    const engine::Ref<LevelCompleteScreen> self(this);
    needle->Config(m_coinReward, m_earningsQTESettings, [self](std::int64_t earnings, int multApplied) {
        if (self) self->EarningsQTEFinished(earnings, multApplied);
    });
}

void LevelCompleteScreen::HideRewardControls() {
    if (m_videoButton) m_videoButton->gameObject()->SetActive(false);
    if (m_earningsQTE) m_earningsQTE->gameObject()->SetActive(false);
}

void LevelCompleteScreen::SetUpVideoButtons() {
    VideoEarningsButtons* buttons = m_videoButton.Get();
    if (!buttons) return;
    buttons->gameObject()->SetActive(true);
    const engine::Ref<LevelCompleteScreen> self(this);
    buttons->Config(
        m_coinReward, m_rewardVideoSettings,
        [self](Type type) {
            if (self) self->OnButtonSelection(type);
        },
        [self](Type type, int mult) {
            if (self) self->OnVideoSuccess(type, mult);
        },
        false,
        [self] {
            if (self) self->OnVideoFailed();
        },
        -1.0f);
}

void LevelCompleteScreen::ShowResultText() {
    const ResultsFlavourTextManager::FlavourTextStruct result =
        ResultsFlavourTextManager::Instance()->GetFlavourTextStructForResult();
    // A level without a graded decision has no result to tell.
    if (result.localisationKeys.empty()) {
        SetShown(m_resultText, false);
        return;
    }
    if (m_flavourText)
        m_flavourText->SetText(Zarrow::GetLocalisedText(ListExtensions::GetRandom(result.localisationKeys)));
    if (m_flavourTextEmoji) m_flavourTextEmoji->SetSprite(result.emoji.Get());
}

// The field is already doubled when this starts; here the displays catch up, and the needle
// receives the amount for a plain collect. In the standard layout the animation plays at 0.2 s and
// the new number appears at 1.2 s.
engine::Routine LevelCompleteScreen::PresentDoubling(float wait) {
    co_await engine::WaitForSeconds{wait};
    if (m_moneyEarned) m_moneyEarned->Play(ANIM_DOUBLED);
    co_await engine::WaitForSeconds{DOUBLED_SHOW_WAIT};
    if (m_rewardText) m_rewardText->SetText(std::to_string(m_coinReward));
    if (m_earningsQTE) m_earningsQTE->UpdateEarnings(m_coinReward);
    if (m_videoButton) m_videoButton->SetCollectLabel(m_coinReward);
}

void LevelCompleteScreen::HideFlavourText() {
    SetShown(m_resultText, false);
    if (ThemeProgressBar* bar = m_themeProgressBar.Get()) bar->HideIcon();
}

// m_moneyGiven latches the press and is no sign that money was paid. A video choice sets it and
// returns, to be paid by OnVideoSuccess or released by OnVideoFailed; a collect goes on to pay
// here.
void LevelCompleteScreen::OnButtonSelection(ButtonTypePressed type) {
    if (m_moneyGiven || m_paymentStarted) return;
    m_moneyGiven = true;
    if (type != Type::COLLECT) return;
    AudioPlayer::Play(Sounds::MENU_COLLECT_MONEY);
    SetShown(m_doubleTripleParent, false);
    PlainPayment(m_coinReward);
}

void LevelCompleteScreen::OnVideoSuccess(ButtonTypePressed type, int mult) {
    if (type == Type::COLLECT || m_paymentStarted) return;
    AudioPlayer::Play(Sounds::MENU_MULTIPLY_EARNINGS);
    MultipliedPayment(mult);
}

void LevelCompleteScreen::OnVideoFailed() { m_moneyGiven = false; }

// A multiplier of 0 is a plain collect and pays the amount the needle reports. With a multiple
// that amount is not used, because MultipliedPayment works from m_coinReward.
void LevelCompleteScreen::EarningsQTEFinished(std::int64_t earnings, int multApplied) {
    if (m_earningsQTE) m_earningsQTE->gameObject()->SetActive(false);
    if (m_paymentStarted) return;
    if (multApplied != 0) {
        AudioPlayer::Play(Sounds::MENU_MULTIPLY_EARNINGS);
        MultipliedPayment(multApplied);
    } else {
        AudioPlayer::Play(Sounds::MENU_COLLECT_MONEY);
        PlainPayment(earnings);
    }
}

// Nothing is reset here; that comes at the end of the chain, in LevelCompleteFlow. The gate is
// tested before anything is hidden, so a late press leaves a running payment's display alone.
void LevelCompleteScreen::ResetGame() {
    if (!StartPayment()) return;
    SetShown(m_collectButton, false);
    SetShown(m_coinVFX, true);
    // The needle goes too: with the level paid, its video would pay nothing.
    HideRewardControls();
    SetShown(m_keyWidget, false);
    StartCoroutine(Pay({.amount = m_coinReward,
                        .rewardType = REWARD_COLLECT,
                        .payDelay = m_timings.coinCollectDelay,
                        .continueDelay = m_timings.levelCompleteDelay,
                        .hapticRamp = true}));
}

bool LevelCompleteScreen::StartPayment() {
    if (m_paymentStarted) return false;
    m_paymentStarted = true;
    // The doubling would otherwise show the doubled coins over the amount paid.
    StopCoroutine(m_doubling);
    return true;
}

void LevelCompleteScreen::PlainPayment(std::int64_t amount) {
    if (!StartPayment()) return;
    PlayCoinEffect();
    SetShown(m_keyWidget, false);
    StartCoroutine(Pay({.amount = amount,
                        .rewardType = REWARD_COLLECT,
                        .payDelay = PLAIN_PAYMENT_WAIT,
                        .continueDelay = PLAIN_PAYMENT_WAIT + PLAIN_CONTINUE_WAIT}));
}

// Multiplies the doubled reward, so a triple on 100 level coins books 600. A factor of 2 is booked
// as double and any other factor as triple.
void LevelCompleteScreen::MultipliedPayment(int mult) {
    if (!StartPayment()) return;
    SetShown(m_ambientAd, false);
    SetShown(m_doubleTripleParent, false);
    SetShown(m_collectButton, false);
    PlayCoinEffect();
    SetShown(m_keyWidget, false);
    StartCoroutine(Pay({.amount = m_coinReward * mult,
                        .rewardType = mult == DOUBLING_MULTIPLIER ? REWARD_DOUBLE : REWARD_TRIPLE,
                        .payDelay = m_timings.coinCollectDelay,
                        .continueDelay = m_timings.levelCompleteDelay}));
}

// The payment is taken by value, so the coroutine keeps its own copy across the waits after the
// caller has returned.
engine::Routine LevelCompleteScreen::Pay(Payment payment) {
    co_await engine::WaitForSeconds{payment.payDelay};
    m_finalEarnings = payment.amount;
    if (ZRGameCore::Bank::BaseBank* bank = ZRGameplay::UpgradeBank::Get())
        bank->AddMoney(payment.amount, std::string(BANK_CONTEXT), std::string(payment.rewardType), {});
    if (m_rewardText) m_rewardText->SetText(std::to_string(payment.amount));
    if (payment.hapticRamp) StartCoroutine(HapticRamp());
    // Only the rest of the continue delay is left: 1 s before paying and 3 s in total leave 2 s. A
    // total shorter than the pay delay gives 0.
    co_await engine::WaitForSeconds{std::max(0.0f, payment.continueDelay - payment.payDelay)};
    Continue();
}

void LevelCompleteScreen::PlayCoinEffect() {
    const engine::GameObject* source = m_coinVFX.Get();
    if (!source) return;
    // The canvas camera is not modelled, so the copy keeps the canvas of the source.
    engine::GameObject* copy = engine::Object::Instantiate(source, source->transform()->parent());
    if (!copy) return;
    // The copy is made from a hidden source, so it has to be activated before its particle systems
    // are played.
    copy->SetActive(true);
    for (engine::ParticleSystem* effect : copy->GetComponentsInChildren<engine::ParticleSystem>()) effect->Play();
    engine::Object::Destroy(copy, COIN_EFFECT_LIFETIME);
}

// Looks every frame for 1 s but starts a pulse only when none is pending, so the curve sets the
// rhythm and not the frame rate. With the template's curve the first pulse waits 0.25 s and one
// started halfway waits 0.175 s.
engine::Routine LevelCompleteScreen::HapticRamp() {
    for (float elapsed = 0.0f; elapsed < HAPTIC_RAMP_TIME; elapsed += engine::Time::deltaTime()) {
        if (!m_hapticsWait) {
            m_hapticsWait = true;
            StartCoroutine(HapticPulse(m_timings.hapticsTimer.Evaluate(elapsed / HAPTIC_RAMP_TIME)));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine LevelCompleteScreen::HapticPulse(float delay) {
    co_await engine::WaitForSeconds{delay};
    m_hapticsWait = false;
    Zarrow::TriggerHaptics(Zarrow::HapticType::MEDIUM);
}

void LevelCompleteScreen::Continue() {
    Zarrow::Save();
    // The flow needs nothing of the screen, which may have gone by the time the prize box closes.
    auto flowRan = std::make_shared<bool>(false);
    const std::int64_t score = m_finalEarnings;
    // The flow may run during this call or later, and the shared flag outlives this function for
    // the later case. Testing the flag as well as the result keeps a flow that has already run
    // from running twice.
    const bool opened = ZRGameplay::PrizeManager::Instance()->TryDoUnlockFlow([flowRan, score] {
        *flowRan = true;
        LevelCompleteFlow(score);
    });
    // Refused while a chest pop-up of its own shows: the level must still go on.
    if (!opened && !*flowRan) LevelCompleteFlow(score);
}

// Both paths end in the reset: at once without a leaderboard, or as the callback given to the
// board. The lambda captures nothing, so it does not depend on the screen.
void LevelCompleteScreen::LevelCompleteFlow(std::int64_t score) {
    const auto reset = [] {
        if (GameManager::Exist()) GameManager::Instance()->LevelCompleteReset();
    };
    const auto settings = Zarrow::GetGameSettings();
    auto* leaderboard = settings && settings->leaderboardSettings.enabled
                            ? dynamic_cast<LeaderboardScreen*>(
                                  GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::LEADERBOARDS))
                            : nullptr;
    // Without its screen the board is passed over, so that the level still goes on.
    if (!leaderboard) {
        reset();
        return;
    }
    // The score is capped to what an int holds, so 3,000,000,000 becomes 2,147,483,647 instead of
    // wrapping.
    leaderboard->Setup(static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max())), reset);
}
