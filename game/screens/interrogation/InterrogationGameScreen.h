#pragma once
// The screen of the interrogation: the stopped driver's crime panel and speech bubble, the
// decision buttons (let go, ticket, arrest), the check-licence button when the settings offer it,
// a bribing driver's offer with its reward ad and its no-thanks button, and the licence check's
// own buttons (suspicious, arrest, approve) with the first check's hints. Every decision leaves as
// a UIButtonPressEvent for the interrogation to act on; the licence verdicts also go out as their
// own approve and arrest events for the licence check.
//
// The first licence check, until one has ended in an arrest, teaches the marking: the player is
// pointed at suspicious (approve greyed), told to mark the licence, then pointed at arrest once a
// wrong entry is marked. The hint flags are read when the screen is made and kept for its life.
//
// A decision acts once: after the first one the screen's buttons do nothing, so that a second
// press cannot record, score or fill the bar again.
//
// Index: set-up (Awake, Start); the buttons; the intro; the bribe. Main thread only; the delays
// are routines on the screen and die with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "game/patrol/drivers/Crime.h"
#include "game/screens/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class AnimatorHelper;
class ButtonController;
class ButtonGroupController;
class Car;
class CharacterController;
class DriverInfoController;
class Driver;
class SpeechBubbleController;

class InterrogationGameScreen : public GameScreen {
public:
    static constexpr std::string_view CONTEXT = "bribe_reward";
    static constexpr std::string_view REWARD_TYPE = "collect";
    static constexpr int MULTIPLIER = 5;
    static constexpr float MONEY_DELAY = 1.0f;
    static constexpr float BUTTONS_DELAY = 0.5f;
    static constexpr std::string_view ANIM_CLAIMIN = "ClaimIn";
    static constexpr std::string_view ANIM_FLAVOURTEXT_NOTHINGWRONG = "FlavourText-NothingWrong";

    // Template values; the buttons are bound to the operations below.
    struct Parts {
        ButtonGroupController* buttonGroup = nullptr;
        DriverInfoController* driverInfoController = nullptr;
        SpeechBubbleController* speechBubble = nullptr;
        engine::ui::Button* letGoButton = nullptr;
        engine::ui::Button* ticketButton = nullptr;
        engine::ui::Button* arrestButton = nullptr;
        engine::ui::Button* bribeButton = nullptr;
        engine::ui::Button* noThanksButton = nullptr;  // with the AnimatorHelper of its "ClaimIn"
        engine::ui::Button* checkLicenseButton = nullptr;
        ButtonGroupController* licenseButtonsGroup = nullptr;
        ButtonController* suspicious = nullptr;
        ButtonController* arrest = nullptr;  // the licence's arrest
        ButtonController* approve = nullptr;
        engine::GameObject* ftueSwipe = nullptr;
        engine::GameObject* ftuePointArrest = nullptr;
        engine::GameObject* ftuePointApprove = nullptr;
        engine::GameObject* ftuePointSuspicious = nullptr;
        engine::GameObject* ftueText = nullptr;
        Crime bribeCopsCrime;  // the crime line a rejected bribe adds
        engine::GameObject* bribePanel = nullptr;
        engine::ui::Text* textToChange = nullptr;
        engine::ui::Image* imageToChange = nullptr;
        engine::GameObject* moneyParticles = nullptr;
        engine::GameObject* coinBank = nullptr;
        engine::ui::Text* bribeMoneyText = nullptr;
        AnimatorHelper* customFlavourTextAnimator = nullptr;
    };

    void SetParts(const Parts& parts);

    // What a bribing driver offers: floor(modifier x (level + 1) + base) x MULTIPLIER x 2, rounded
    // up to whole hundreds; the level is 0-based.
    [[nodiscard]] static std::int32_t BribeMoney(float earningsModifier, int baseEarnings, int level);

    // Button handlers.
    void LetGoPressed();
    void TicketPressed();
    void ArrestPressed();
    void CheckLicensePressed();
    void SuspiciousPressed();
    void LicenseArrestPressed();
    void ApprovePressed();
    void TakeBribe();
    void RejectBribe();

    [[nodiscard]] std::int32_t BribeOffered() const noexcept { return m_bribeMoney; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Raises the decision while the decisions are offered and none has been made.
    void Decide(PlayerChoice choice);
    [[nodiscard]] bool DecisionsOffered() const;
    void OnDecision(PlayerChoice type);
    void ShowIntro();
    void OnPassportAnimationFinished();
    engine::Routine ShowLicenseButtonsAfter(float seconds);
    void OnWrongInformationFound();
    // Ends the licence check's offer: its buttons go and the decision is made.
    [[nodiscard]] bool TakeLicenseDecision();
    void OfferBribe(CharacterController* character);
    void OnRewardSuccess();
    engine::Routine ShowNoThanksAfter(float seconds);
    engine::Routine PayBribe();
    [[nodiscard]] Driver* StoredDriver() const;
    [[nodiscard]] CharacterController* StoredCharacter() const;
    static void SetShown(engine::GameObject* object, bool shown);
    static void SetShown(engine::ui::Button* button, bool shown);

    engine::Ref<ButtonGroupController> m_buttonGroup;
    engine::Ref<DriverInfoController> m_driverInfoController;
    engine::Ref<SpeechBubbleController> m_speechBubble;
    engine::Ref<engine::ui::Button> m_letGoButton;
    engine::Ref<engine::ui::Button> m_ticketButton;
    engine::Ref<engine::ui::Button> m_arrestButton;
    engine::Ref<engine::ui::Button> m_bribeButton;
    engine::Ref<engine::ui::Button> m_noThanksButton;
    engine::Ref<engine::ui::Button> m_checkLicense;
    engine::Ref<ButtonGroupController> m_licenseButtonsGroup;
    engine::Ref<ButtonController> m_suspicious;
    engine::Ref<ButtonController> m_arrest;
    engine::Ref<ButtonController> m_approve;
    engine::Ref<engine::GameObject> m_FTUESwipe;
    engine::Ref<engine::GameObject> m_FTUEPointArrest;
    engine::Ref<engine::GameObject> m_FTUEPointApprove;
    engine::Ref<engine::GameObject> m_FTUEPointSuspicious;
    engine::Ref<engine::GameObject> m_FTUEText;
    Crime m_bribeCopsCrime;
    engine::Ref<engine::GameObject> m_bribePanel;
    engine::Ref<engine::ui::Text> m_textToChange;
    engine::Ref<engine::ui::Image> m_imageToChange;
    engine::Ref<engine::GameObject> m_moneyParticles;
    engine::Ref<engine::GameObject> m_coinBank;
    engine::Ref<engine::ui::Text> m_bribeMoneyText;
    engine::Ref<AnimatorHelper> m_customFlavourTextAnimator;

    engine::Ref<Car> m_car;  // the stored car, whose driver is questioned
    std::int32_t m_bribeMoney = 0;
    bool m_decided = false;
    bool m_useArrestFTUE = false;
    bool m_useApproveFTUE = false;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
