#pragma once
// The screen at the end of every completed level. It computes the level's coins, doubles them and
// lets the player collect them or multiply them with a reward video, through the double and triple
// buttons or the multiplier needle as the tuning selects, shows the theme bar and the
// result of the level's decisions, pays into the bank with the coin effect, saves, opens the prize
// box when enough keys are held, shows the leaderboard when it is on, and then resets the game for
// the next level.
//
// A level pays exactly once: whichever payment starts first is the only one, and the continuation
// to the next level always follows the payment, never the other way round, whatever the timings of
// the template. Main thread only.

#include <cstdint>
#include <string_view>

#include "game/screens/levelcomplete/VideoEarningsButtons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/settings/HalvornGameSettings.h"

class AnimatorHelper;
class EarningsQTE;
class ThemeProgressBar;
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class LevelCompleteScreen : public ZRUserInterface::Screen {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;
    using ButtonTypePressed = VideoEarningsButtons::ButtonTypePressed;

    static constexpr std::string_view ANIM_DOUBLED = "Doubled";
    // The bank entry of every payment, with one of the reward types below.
    static constexpr std::string_view BANK_CONTEXT = "level_complete";
    static constexpr std::string_view REWARD_COLLECT = "collect";
    static constexpr std::string_view REWARD_DOUBLE = "double";
    static constexpr std::string_view REWARD_TRIPLE = "triple";
    static constexpr int ROBBER_CHASE_MULTIPLIER = 3;
    static constexpr int DOUBLING_MULTIPLIER = 2;
    // Seconds of game time.
    static constexpr float DOUBLING_WAIT = 0.2f;
    static constexpr float DOUBLED_SHOW_WAIT = 1.0f;
    static constexpr float PLAIN_PAYMENT_WAIT = 1.35f;
    static constexpr float PLAIN_CONTINUE_WAIT = 1.75f;
    static constexpr float COIN_EFFECT_LIFETIME = 3.0f;
    static constexpr float HAPTIC_RAMP_TIME = 1.0f;

    struct Parts {
        UITextWrapper* rewardText = nullptr;
        // Hidden; a copy of it plays for each payment.
        engine::GameObject* coinVFX = nullptr;
        // The screen's own collect button, which pays the coins as they are; a layout may have none.
        engine::ui::Button* collectButton = nullptr;
        VideoEarningsButtons* videoButton = nullptr;
        engine::GameObject* doubleTripleParent = nullptr;
        EarningsQTE* earningsQTE = nullptr;
        engine::GameObject* qteParent = nullptr;
        ThemeProgressBar* themeProgressBar = nullptr;
        // The result text's group, its text and emoji.
        engine::GameObject* resultText = nullptr;
        UITextWrapper* flavourText = nullptr;
        engine::ui::Image* flavourTextEmoji = nullptr;
        // The money display of each layout.
        AnimatorHelper* moneyEarnedStandard = nullptr;
        AnimatorHelper* moneyEarnedQTE = nullptr;
        engine::GameObject* ambientAd = nullptr;
        engine::GameObject* keyWidget = nullptr;
    };

    struct Timings {
        float levelCompleteDelay = 3.0f;
        float coinCollectDelay = 1.0f;
        // Seconds between haptic pulses over the progress 0 to 1 of the own collect's ramp.
        engine::AnimationCurve hapticsTimer;
    };

    // floor(earningsModifier x (level + 1) + baseEarnings), three times that after a robber chase.
    [[nodiscard]] static std::int64_t CoinsForLevel(int level, const ZRVorna::EarningsSettings& earnings,
                                                    bool robberChase);

    // Template data.
    void SetParts(const Parts& parts);
    void SetTimings(Timings timings) { m_timings = std::move(timings); }

    // The screen's own collect button: pays the coins after the coin delay with a haptic ramp.
    void ResetGame();
    // Hides the result text and the theme bar's icon group.
    void HideFlavourText();

    // The reward-video buttons' callbacks.
    void OnButtonSelection(ButtonTypePressed type);
    void OnVideoSuccess(ButtonTypePressed type, int mult);
    void OnVideoFailed();
    // The needle's callback.
    void EarningsQTEFinished(std::int64_t earnings, int multApplied);

    [[nodiscard]] std::int64_t CoinReward() const noexcept { return m_coinReward; }
    // What was paid: the score of the leaderboard.
    [[nodiscard]] std::int64_t FinalEarnings() const noexcept { return m_finalEarnings; }

protected:
    void Start() override;

private:
    struct Payment {
        std::int64_t amount = 0;
        std::string_view rewardType;
        float payDelay = 0.0f;
        // From the start of the payment; at least the pay delay, so the level never goes on unpaid.
        float continueDelay = 0.0f;
        bool hapticRamp = false;
    };

    void SetUpRewardControls();
    void SetUpVideoButtons();
    void HideRewardControls();
    void ShowResultText();
    engine::Routine PresentDoubling(float wait);
    // False once a payment has started: the level pays once.
    bool StartPayment();
    void PlainPayment(std::int64_t amount);
    void MultipliedPayment(int mult);
    engine::Routine Pay(Payment payment);
    void PlayCoinEffect();
    engine::Routine HapticRamp();
    engine::Routine HapticPulse(float delay);
    void Continue();
    // The leaderboard with the score when its settings switch it on, then the reset; else the reset.
    static void LevelCompleteFlow(std::int64_t score);

    engine::Ref<UITextWrapper> m_rewardText;
    engine::Ref<engine::GameObject> m_coinVFX;
    engine::Ref<engine::GameObject> m_collectButton;
    engine::Ref<VideoEarningsButtons> m_videoButton;
    engine::Ref<engine::GameObject> m_doubleTripleParent;
    engine::Ref<EarningsQTE> m_earningsQTE;
    engine::Ref<engine::GameObject> m_qteParent;
    engine::Ref<ThemeProgressBar> m_themeProgressBar;
    engine::Ref<engine::GameObject> m_resultText;
    engine::Ref<UITextWrapper> m_flavourText;
    engine::Ref<engine::ui::Image> m_flavourTextEmoji;
    engine::Ref<AnimatorHelper> m_moneyEarnedStandard;
    engine::Ref<AnimatorHelper> m_moneyEarnedQTE;
    engine::Ref<AnimatorHelper> m_moneyEarned;
    engine::Ref<engine::GameObject> m_ambientAd;
    engine::Ref<engine::GameObject> m_keyWidget;
    Timings m_timings;

    std::int64_t m_coinReward = 0;
    std::int64_t m_finalEarnings = 0;
    bool m_moneyGiven = false;
    bool m_paymentStarted = false;
    bool m_hapticsWait = false;
    bool m_showingQTE = false;
    engine::Coroutine m_doubling;
    ZRVorna::VideoRewardButtonSettings m_rewardVideoSettings;
    ZRVorna::EarningsQTESettings m_earningsQTESettings;
};
