#pragma once
// A reward offered with up to three buttons: collect it as it is, or watch a reward video to double
// it, or, once the player has passed over the double often enough for this kind of earnings, to
// triple it. Only one multiplier is offered at a time; it appears after its delay and the collect
// button after its own, both counted in real time, so that the multiplier is seen first. The owner
// is told of every press before any video and of every collect or watched video after it, and pays.
// The count of passed-over doubles is saved per kind of earnings. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/settings/HalvornGameSettings.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class VideoEarningsButtons : public engine::MonoBehaviour {
public:
    // The value is also the multiplier reported with a success.
    enum class ButtonTypePressed : std::int32_t { COLLECT = 1, DOUBLE = 2, TRIPLE = 3 };

    using Settings = ZRVorna::VideoRewardButtonSettings;
    using ClickCallback = std::function<void(ButtonTypePressed)>;
    using SuccessCallback = std::function<void(ButtonTypePressed, int)>;
    using Callback = std::function<void()>;

    // One button of the row: the object shown and hidden for all of it, the button and its label
    // (which may be absent).
    struct ButtonConfig {
        engine::GameObject* visual = nullptr;
        engine::ui::Button* button = nullptr;
        ZRLocalisation::Localisation::UITextWrapper* text = nullptr;
    };

    // Template data: binds each button's press.
    void SetButtons(const ButtonConfig& collect, const ButtonConfig& doubleButton, const ButtonConfig& triple);

    // Starts an offer of amount. A claimDelayOverrideSeconds above 0 replaces the settings' collect
    // delay. onButtonClicked runs first on every press; onVideoSuccess after a collect (COLLECT, 1)
    // and after a watched video (DOUBLE, 2) or (TRIPLE, 3); onAdFailed when a video did not finish.
    void Config(std::int64_t amount, const Settings& settings, ClickCallback onButtonClicked,
                SuccessCallback onVideoSuccess, bool forceTriple, Callback onAdFailed, float claimDelayOverrideSeconds);
    // The labels already set keep their text.
    void UpdateAmount(std::int64_t amount) noexcept { m_amount = amount; }
    // The collect label with that amount, for an owner that has changed the amount since Config.
    void SetCollectLabel(std::int64_t amount) const;

    void OnCollectPressed();
    void OnDoublePressed();
    void OnTriplePressed();

    [[nodiscard]] ButtonTypePressed VideoRewardTryingToShow() const noexcept { return m_videoRewardTryingToShow; }
    [[nodiscard]] std::int64_t Amount() const noexcept { return m_amount; }

private:
    class Button {
    public:
        void Set(const ButtonConfig& config);
        void SetActive(bool active) const;
        void SetButtonText(std::string text) const;
        void SetButtonInteractable(bool interactable) const;

    private:
        engine::Ref<engine::GameObject> m_visual;
        engine::Ref<engine::ui::Button> m_button;
        engine::Ref<ZRLocalisation::Localisation::UITextWrapper> m_text;
    };

    engine::Routine RevealMultiplier(float delay, bool forceTriple);
    engine::Routine RevealCollect(float delay);
    void OfferMultiplier(bool forceTriple);
    // A multiplier press offline only explains itself; the owner hears of nothing.
    void Press(ButtonTypePressed type);
    void ShowVideo(const std::string& location);
    // After a collect or a watched video: the count of passed-over doubles, then the owner.
    void Close();
    [[nodiscard]] int IgnoreCount() const;
    void SetIgnoreCount(int count) const;

    Button m_collectButton;
    Button m_doubleButton;
    Button m_tripleButton;
    std::int64_t m_amount = 0;
    ButtonTypePressed m_rewardPressed = ButtonTypePressed::COLLECT;
    ButtonTypePressed m_videoRewardTryingToShow = ButtonTypePressed::DOUBLE;
    ClickCallback m_onButtonClicked;
    SuccessCallback m_videoSuccess;
    Callback m_onAdFailed;
    engine::Coroutine m_multiplierDelay;
    engine::Coroutine m_collectButtonDelay;
    std::optional<Settings> m_settings;
};
