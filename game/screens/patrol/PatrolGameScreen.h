#pragma once
// The patrol's heads-up screen: the accelerator, the top bar with the cosmetics-shop button, and the
// decision buttons that pop up when the scanner has read a suspect's plate. It turns the player's
// decision into gameplay events and fits the buttons to the kind of driver: let go, pull over and
// ram for most; a timed chase offer for a runner once the pursuit tool is unlocked; a timed robber
// chase behind a reward ad for a bank robber; the helicopter offer on a VIP level. A money truck
// only leaves its reward effect here. Main thread only.
//
// The pull-over button makes the first request; the PA button then takes its place and makes the
// later ones, each followed by a cool-down, until the fourth press locks it for this suspect.

#include <string_view>
#include <vector>

#include "game/common/PlayerChoice.h"
#include "game/screens/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;
class ButtonGroupController;
class Car;
class ChaseButton;
class Driver;
class LockInputController;
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

class PatrolGameScreen : public GameScreen {
public:
    static constexpr int REQUEST_ZERO = 0;
    static constexpr int REQUEST_THREE = 3;
    static constexpr float TIME_LOCKTIME = 2.0f;
    static constexpr std::string_view ANIM_PA_BOUNCE = "PA-Bounce";
    static constexpr std::string_view ANIM_PA_DEACTIVATED = "PA-Deactivated";
    static constexpr std::string_view ANIM_SHOW = "Show";
    static constexpr std::string_view ANIM_HIDE = "Hide";

    struct Parts {
        engine::GameObject* ramButton = nullptr;
        engine::GameObject* letGoButton = nullptr;
        engine::GameObject* pullOverButton = nullptr;
        engine::GameObject* paButton = nullptr;
        ChaseButton* chaseButton = nullptr;
        ChaseButton* robberButton = nullptr;
        engine::GameObject* vipButton = nullptr;
        engine::GameObject* accelerator = nullptr;
        LockInputController* pullOverLockInput = nullptr;
        LockInputController* ramLockInput = nullptr;
        ButtonGroupController* buttons = nullptr;
        AnimatorHelper* paButtonAnimatorHelper = nullptr;
        AnimatorHelper* animatorHelper = nullptr;
        engine::GameObject* upgradeButton = nullptr;
        engine::GameObject* topUI = nullptr;
        engine::GameObject* moneyTruckRewardVfx = nullptr;
        engine::ui::RectTransform* vfxTransform = nullptr;
    };

    // Template settings.
    void SetParts(const Parts& parts);

    // Button handlers.
    void SendLetGoButtonPress();
    void SendPAButtonPress();
    void SendRamButtonPress();
    void OnStartChasePressed();
    void OnStartRobberPressed();
    void UpgradeButtonPressed();

    [[nodiscard]] int RequestCount() const noexcept { return m_requestCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnButtonPress(PlayerChoice choice);
    void OnShowDriverInfo(const Driver* driver);
    // Resets the decision buttons for a new suspect, with the offer made to it, if any.
    void ResetButtons(bool chaseOffered, bool robberOffered);
    void PullOverRequest();
    void OnOfferTimedOut();
    void OnToggleUpgradeButtons(bool show);
    void OnVIPNoThanks();
    void ShowMoneyTruckReward(const Car* moneyTruck);
    // The upgrade button and the accelerator by the settings, the level and the level's kind.
    void UpdateTopControls();

    engine::Ref<engine::GameObject> m_ramButton;
    engine::Ref<engine::GameObject> m_letGoButton;
    engine::Ref<engine::GameObject> m_PullOverButton;
    engine::Ref<engine::GameObject> m_PAButton;
    engine::Ref<ChaseButton> m_chaseButton;
    engine::Ref<ChaseButton> m_robberButton;
    engine::Ref<engine::GameObject> m_vipButton;
    engine::Ref<engine::GameObject> m_accelerator;
    engine::Ref<LockInputController> m_PullOverLockInput;
    engine::Ref<LockInputController> m_ramLockInput;
    engine::Ref<ButtonGroupController> m_buttons;
    engine::Ref<AnimatorHelper> m_paButtonAnimatorHelper;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::GameObject> m_upgradeButton;
    engine::Ref<engine::GameObject> m_topUI;
    engine::Ref<engine::GameObject> m_moneyTruckRewardVfx;
    engine::Ref<engine::ui::RectTransform> m_vfxTransform;
    int m_requestCount = REQUEST_ZERO;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
