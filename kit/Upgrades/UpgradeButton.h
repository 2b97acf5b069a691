#pragma once
// One button per registered upgrade: shows its name, level, value and cost, buys the next level
// with in-game money and, under the upgrade's conditions, offers the level for a reward video
// instead (video mode, until the next video purchase). A hint arrow points at upgrades the player
// should buy. The counters behind the offers and hints are kept in the gameplay-submodule bucket,
// under the upgrade's name. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class AnimatorHelper;

namespace ZRGameplay {

class InGameRVOfferedAnalyticsButton;

class UpgradeButton : public engine::MonoBehaviour {
public:
    enum class CostType : std::int32_t { MONEY = 0, VIDEO = 1 };

    static constexpr std::string_view ANIM_UPGRADEBUTTON_DEFAULT = "UpgradeButton-Default";
    static constexpr std::string_view ANIM_UPGRADEBUTTON_RV = "UpgradeButton-RV";
    static constexpr std::string_view ANIM_UPGRADEBUTTON_DISABLED = "UpgradeButton-Disabled";
    static constexpr std::string_view ANIM_UPGRADEBUTTON_MAXED = "UpgradeButton-Maxed";
    static constexpr std::string_view ANIM_UPGRADEBUTTON_SHAKE = "UpgradeButton-Shake";
    static constexpr std::string_view ANIM_UPGRADEBUTTON_PRESSED = "UpgradeButton-Pressed";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;
    static constexpr std::string_view OFFER_PREFIX = "upgrade_";
    // The level and cost texts at the level cap.
    static constexpr std::string_view MAX_TEXT_KEY = "UpgradeButtons.Max";

    // Buys with a video in video mode, else with money; the press animation follows a frame later.
    void OnPressed();
    // Starts the shake wave: after index × waveButtonDelay, every waveDelay seconds while the
    // button lives, an affordable button shakes.
    void SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay);

    [[nodiscard]] CostType GetCostType() const noexcept { return m_costType; }
    [[nodiscard]] std::int64_t UpgradeCost() const noexcept { return m_upgradeCost; }

    // Scene data, set before the button's first frame.
    void SetUpgradeType(std::string upgradeType) { m_upgradeType = std::move(upgradeType); }
    void SetTexts(engine::ui::Text* costText, engine::ui::Text* nameText, engine::ui::Text* levelText,
                  engine::ui::Text* valueText);
    // A localisation key; {0} is the level from 1.
    void SetLevelFormat(std::string levelFormat) { m_levelFormat = std::move(levelFormat); }
    void SetHintObjects(engine::GameObject* hintArrow, engine::GameObject* uiBlocker);
    void SetOnPressVFX(engine::TemplateRef onPressVFX) { m_onPressVFX = std::move(onPressVFX); }
    void SetCurrency(std::string currencyDescription, std::string currencyID);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void VideoSetup();
    // Plays the video look and attaches the reward-offer event of the upgrade's video, once.
    void EnterVideoMode();
    [[nodiscard]] InGameRVOfferedAnalyticsButton* OfferAnalytics() const;
    void UpdateDisplay();
    void UpdateHint(bool affordable);
    void SetHint(bool active);
    void ShowMaxLook();
    void ShowDefaultLook();
    void VideoPurchase();
    void OnVideoPurchased();
    void MoneyPurchase();
    void OfferFreeNextLevel();
    void PlayPressEffect();
    void Play(std::string_view state, std::function<void()> onFinished = {});
    void SetInteractable(bool interactable);
    engine::Routine PressAnimation();
    engine::Routine ShakeWave(float firstDelay, float waveDelay);

    std::string m_levelFormat = "Level {0}";
    engine::Ref<engine::ui::Text> m_costText;
    engine::Ref<engine::ui::Text> m_nameText;
    engine::Ref<engine::ui::Text> m_levelText;
    engine::Ref<engine::ui::Text> m_valueText;
    std::string m_upgradeType;
    engine::Ref<engine::GameObject> m_FTUEUpgradeArrow;
    engine::Ref<engine::GameObject> m_uiBlocker;
    engine::TemplateRef m_onPressVFX;
    std::string m_currencyDescription;
    std::string m_currencyID;
    std::int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::ui::Button> m_button;
    bool m_started = false;
    int m_index = 0;
    ZRCore::Subscription m_moneyChanged;
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_click;
};

}  // namespace ZRGameplay
