#pragma once
// The SDK's five-star rating pop-up. The player picks stars: a rating below the threshold of the
// core settings (4 without them) offers, after SHOW_BUTTON_DELAY, to send feedback by e-mail, and
// until then another star may still be picked; a rating at or above it offers at once to rate the
// game on its store page. Confirming needs network reachability (the info pop-up shows otherwise).
// Once the store page has been opened, the next pause or resume of the application closes the
// pop-up. Main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/services/Localisation/TextWrapper.h"

namespace ZRRating::UI {

class RatePopUp : public ZRCore::UI::PopUpBase {
public:
    using TextWrapper = ZRLocalisation::Localisation::TextWrapper;

    // Seconds of real time.
    static constexpr float STAR_DELAY = 0.1f;
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;
    // The threshold without core settings.
    static constexpr int RATING_REVIEW_THRESHOLD = 4;
    static constexpr std::string_view TEXT_TITLE = "RatingWidget.Title";
    static constexpr std::string_view TEXT_GAMENAME = "Generic.GameName";
    static constexpr std::string_view TEXT_PLEASERATE = "RatingWidget.PleaseRate";
    static constexpr std::string_view TEXT_FEEDBACK = "RatingWidget.Feedback";
    static constexpr std::string_view TEXT_RATE = "RatingWidget.Rate";
    static constexpr std::string_view RATING_LOW = "RatingWidget.Low";
    static constexpr std::string_view RATING_HIGH = "RatingWidget.HighPrize";
    static constexpr std::string_view EMAIL_RECIPIENT = "Feedback.EmailRecipient";
    static constexpr std::string_view EMAIL_SUBJECT = "Feedback.EmailSubject";
    static constexpr std::string_view EMAIL_BODY = "Feedback.EmailBody";
    static constexpr std::string_view ANIM_EMPTY = "Empty";
    static constexpr std::string_view ANIM_FILLEDIN = "FilledIn";
    // Close types of the pop-up's "player_popup" event.
    static constexpr std::string_view CLOSE_LEAVE_FEEDBACK = "Leave Feedback";
    static constexpr std::string_view CLOSE_NOT_NOW = "Not Now";

    // number: 1 to the star count; anything else is logged and ignored.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();

    // Template wiring. Stars are numbered in the order they are added; their buttons press them.
    void AddStar(ZRCore::UI::UIAnimator& star, engine::ui::Button& button);
    void SetTexts(TextWrapper* title, TextWrapper* content, TextWrapper* buttonText);
    void BindButtons(engine::ui::Button& confirm, engine::ui::Button& close);
    void SetLockInputLayer(engine::GameObject* layer) noexcept { m_lockInputLayer = layer; }

    [[nodiscard]] int Rating() const noexcept { return m_rating; }
    [[nodiscard]] bool IsRated() const noexcept { return m_rated; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetCloseType(std::string_view closeType);
    [[nodiscard]] static int Threshold();
    static void SetText(const engine::Ref<TextWrapper>& field, const std::string& text);

    engine::Routine FillStars(int count);
    engine::Routine ShowFeedbackButton();
    void PlayStar(int index, std::string_view state);
    void ShowConfirmButton(std::string_view labelKey);
    void OpenFeedbackEmail();
    void OpenStorePage();

    std::vector<engine::Ref<ZRCore::UI::UIAnimator>> m_stars;
    engine::Ref<TextWrapper> m_title;
    engine::Ref<TextWrapper> m_content;
    engine::Ref<TextWrapper> m_buttonText;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::GameObject> m_lockInputLayer;

    int m_rating = 0;
    bool m_rated = false;
    engine::Coroutine m_starFill;
    engine::Coroutine m_showButtons;
    bool m_leftFeedback = false;
};

}  // namespace ZRRating::UI
