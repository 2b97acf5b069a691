#pragma once
// The animated counter of one bank currency. It follows the bank's balance of its currency: a
// change counts the shown value towards the new balance, one step every m_valueDelay seconds (at
// most one a frame), each step a 1/m_valueInterpSpeed share of the distance left and at least 1,
// with the tally sound from the first step of a count to its last and, optionally, a haptic pulse
// every m_timeBetweenHaptics seconds. The text goes to the first text component found on
// m_currentMoney: the engine's UI text, else the world text; without one it counts but shows
// nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/UI/AnimatorHelper.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "sdk/services/Haptics/HapticType.h"

namespace ZRUserInterface {

class CoinWidget : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_HIDDEN = "Hidden";
    static constexpr std::string_view ANIM_VISIBLE = "Visible";
    static constexpr std::string_view MONEY_FORMAT = "Generic.MoneyFormat";

    // Counts from the value shown to the new one (animate), or shows it at once.
    void SetValue(std::int64_t newValue, bool animate);
    void SetCurrencyID(std::string currency) { m_currencyID = std::move(currency); }
    // A paused counter stands still; it goes on from where it stood.
    void Pause(bool pauseState) noexcept { m_paused = pauseState; }

    // Editor settings.
    // Looks for its text component again.
    void SetCurrentMoney(engine::GameObject* currentMoney);
    void SetCurrencyAffixes(std::string prefix, std::string suffix);
    // At least 1.
    void SetValueInterpSpeed(int speed) noexcept { m_valueInterpSpeed = speed < 1 ? 1 : speed; }
    void SetValueDelay(float seconds) noexcept { m_valueDelay = seconds; }
    void SetAnimatorHelper(AnimatorHelper* animatorHelper) noexcept { m_animatorHelper = animatorHelper; }
    void SetHaptics(bool enabled, float timeBetweenHaptics, ZRHaptics::Haptics::HapticType hapticType) noexcept;
    void SetLocalised(bool localised) noexcept { m_localised = localised; }

    [[nodiscard]] const std::string& CurrencyID() const noexcept { return m_currencyID; }
    // The balance being shown now, and the one it counts towards.
    [[nodiscard]] std::int64_t ShownValue() const noexcept { return m_followValue; }
    [[nodiscard]] std::int64_t TargetValue() const noexcept { return m_value; }

protected:
    void Awake() override;
    void OnEnable() override;
    // A count cut short by disabling stops its tally sound.
    void OnDisable() override;
    void Update() override;

    // Writes the shown value to the text component.
    virtual void SetMoney();
    // With m_localised, the shown value in the localised money format (plain decimal when that
    // format is faulty); otherwise prefix, decimal value, suffix.
    [[nodiscard]] virtual std::string GetFormattedMoneyText() const;

private:
    void FindTextComponent();
    void OnMoneyValueChanged(std::int64_t newTotal, const std::string& currencyID);
    void OnBankVisibilityToggle(const std::string& currencyID, bool visible);
    void CountStep();
    // Stops the effects channel when this count started the tally there.
    void StopTallySound();
    void UpdateHaptics();

    std::string m_currencyID;
    engine::Ref<engine::GameObject> m_currentMoney;
    std::string m_currencyPrefix;
    std::string m_currencySuffix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    bool m_hapticsEnabled = false;
    float m_timeBetweenHaptics = 0.2f;
    ZRHaptics::Haptics::HapticType m_hapticType = ZRHaptics::Haptics::HapticType::LIGHT;
    bool m_localised = false;

    std::int64_t m_value = 0;
    std::int64_t m_followValue = 0;
    float m_delayTimer = 0.0f;
    float m_hapticTimer = 0.0f;
    bool m_audioPlayed = false;
    bool m_paused = false;
    // The found text component's text property; empty when there is none.
    std::function<void(std::string)> m_setText;
    ZRCore::Subscription m_moneyChanged;
    ZRCore::Subscription m_bankVisibility;
};

}  // namespace ZRUserInterface
