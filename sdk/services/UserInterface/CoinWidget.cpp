/*
 * Keeps two numbers, the shown m_followValue and the target m_value, and counts whenever they
 * differ. A money event or an animated SetValue moves the target; Update then paces CountStep,
 * which brings the shown number closer and writes it out through SetMoney. Equal numbers mean
 * idle, and that is also the state in which Update ends the tally sound.
 */
#include "sdk/services/UserInterface/CoinWidget.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Text.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/HapticsAccess.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/services/UserInterface/UISound.h"

namespace ZRUserInterface {
namespace {

// The text property of the component, when the object has one of that kind.
template <typename TextComponent>
[[nodiscard]] std::function<void(std::string)> TextPropertyOf(engine::GameObject& object) {
    TextComponent* component = object.GetComponent<TextComponent>();
    if (!component) return {};
    // The component is held through a Ref that is tested at each write, as the function may be
    // kept longer than the component exists.
    return [text = engine::Ref<TextComponent>(component)](std::string value) {
        if (text) text->SetText(std::move(value));
    };
}

}  // namespace

void CoinWidget::SetValue(std::int64_t newValue, bool animate) {
    if (animate) {
        // Passing the widget's own currency gets past the currency check there; a value equal to
        // the current target changes nothing.
        OnMoneyValueChanged(newValue, m_currencyID);
        return;
    }
    // Both numbers are set together, so Update finds nothing left to count.
    m_value = newValue;
    m_followValue = newValue;
    SetMoney();
}

void CoinWidget::SetCurrentMoney(engine::GameObject* currentMoney) {
    m_currentMoney = currentMoney;
    FindTextComponent();
}

// Only stores the affixes; they appear the next time the text is written.
void CoinWidget::SetCurrencyAffixes(std::string prefix, std::string suffix) {
    m_currencyPrefix = std::move(prefix);
    m_currencySuffix = std::move(suffix);
}

void CoinWidget::SetHaptics(bool enabled, float timeBetweenHaptics,
                            ZRHaptics::Haptics::HapticType hapticType) noexcept {
    m_hapticsEnabled = enabled;
    m_timeBetweenHaptics = timeBetweenHaptics;
    m_hapticType = hapticType;
}

void CoinWidget::Awake() {
    FindTextComponent();
    m_moneyChanged = ZRGameCore::Events::GameCoreEvents::MoneyValueChanged().Subscribe(
        [this](std::int64_t newTotal, const std::string& currencyID, std::int64_t /*difference*/) {
            OnMoneyValueChanged(newTotal, currencyID);
        });
    m_bankVisibility = ZRGameCore::Events::GameCoreEvents::BankVisibilityToggleEvent().Subscribe(
        [this](const std::string& currencyID, bool visible) { OnBankVisibilityToggle(currencyID, visible); });
}

void CoinWidget::OnEnable() {
    // The counter starts from the bank's balance of its currency here once the bank answers
    // balances (BaseBank::FetchCurrentMoney); until then it shows the value it counts towards.
    m_followValue = m_value;
    SetMoney();
}

void CoinWidget::OnDisable() { StopTallySound(); }

void CoinWidget::Update() {
    if (m_paused) return;
    if (m_followValue == m_value) {
        // The last step makes the numbers equal, so the sound is stopped by the Update after it.
        StopTallySound();
        return;
    }
    m_delayTimer += engine::Time::deltaTime();
    if (m_delayTimer >= m_valueDelay) {
        // Reset to zero rather than reduced by the delay, so a long frame does not cause a burst
        // of steps. With a delay of 0.03 and frames of 0.016 s, every second frame steps.
        m_delayTimer = 0.0f;
        CountStep();
    }
}

void CoinWidget::SetMoney() {
    if (m_setText) m_setText(GetFormattedMoneyText());
}

std::string CoinWidget::GetFormattedMoneyText() const {
    if (!m_localised) return m_currencyPrefix + std::to_string(m_followValue) + m_currencySuffix;
    try {
        return ZRCore::ToString(m_followValue, LocalisedText::Get(MONEY_FORMAT));
    } catch (const ZRCore::FormatException& exception) {
        ZRCore::Debugging::Debugger::Error(
            ZRCore::Format("CoinWidget - the money format is faulty: {0}", exception.what()));
        return std::to_string(m_followValue);
    }
}

void CoinWidget::FindTextComponent() {
    // Cleared first, so that a null object leaves no link to the previous component.
    m_setText = {};
    if (!m_currentMoney) return;
    m_setText = TextPropertyOf<engine::ui::Text>(*m_currentMoney);
    if (!m_setText) m_setText = TextPropertyOf<engine::TextMesh>(*m_currentMoney);
}

void CoinWidget::OnMoneyValueChanged(std::int64_t newTotal, const std::string& currencyID) {
    if (currencyID != m_currencyID || newTotal == m_value) return;
    // A count still under way jumps to its old target first: showing 40 on the way to 100, a new
    // total of 150 shows 100 and counts on from there.
    m_followValue = m_value;
    m_value = newTotal;
    SetMoney();
}

void CoinWidget::OnBankVisibilityToggle(const std::string& currencyID, bool visible) {
    if (currencyID != m_currencyID || !m_animatorHelper) return;
    m_animatorHelper->Play(visible ? ANIM_VISIBLE : ANIM_HIDDEN, nullptr, 0.0f, false, 0.0f, 0);
}

void CoinWidget::CountStep() {
    // Marked only when it plays, so that a missing clip never stops another sound of the channel.
    if (!m_audioPlayed)
        m_audioPlayed = UISound::Play(m_value > m_followValue ? &ZRAudio::AudioSoundList::CoinWidgetTallyUp
                                                              : &ZRAudio::AudioSoundList::CoinWidgetTallyDown);
    // Integer division rounds towards zero, so a step never passes the target. From 0 to 100 at
    // speed 4 the steps are 25, 18 and 14, showing 25, 43 and 57.
    std::int64_t step = (m_value - m_followValue) / m_valueInterpSpeed;
    // A distance smaller than the speed divides to 0, which would leave the count stuck short of
    // its target; a single unit in the right direction finishes it.
    if (step == 0) step = m_value > m_followValue ? 1 : -1;
    m_followValue += step;
    UpdateHaptics();
    SetMoney();
}

void CoinWidget::StopTallySound() {
    if (!m_audioPlayed) return;
    UISound::Stop();
    // Cleared so that the next count starts its own clip, chosen by its direction.
    m_audioPlayed = false;
}

void CoinWidget::UpdateHaptics() {
    if (!m_hapticsEnabled) return;
    m_hapticTimer += engine::Time::deltaTime();
    if (m_hapticTimer < m_timeBetweenHaptics) return;
    if (auto* haptics = ZRCore::Umbrella::Haptics()) haptics->Trigger(m_hapticType);
    // Keeps the remainder: with an interval of 0.2, a timer at 0.21 goes on from 0.01.
    m_hapticTimer -= m_timeBetweenHaptics;
}

}  // namespace ZRUserInterface
