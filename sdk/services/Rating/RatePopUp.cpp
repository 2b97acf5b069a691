/*
 * Runs the rating pop-up: a star press stores the rating and shows a confirm button, whose press
 * leads to a feedback email or the store page depending on the threshold. Until the button appears
 * the player may pick again, and each pick cancels the routines of the one before; m_rated then
 * locks the choice. The store path closes the pop-up from the application's pause callback, while
 * the other paths close it directly. Stars, texts and buttons have to be handed over before they
 * are used.
 */
#include "sdk/services/Rating/RatePopUp.h"

#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/UserInterface/FeedbackEmail.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/services/UserInterface/UISound.h"

namespace ZRRating::UI {
namespace {

using ZRAudio::AudioSoundList;
using ZRCore::Debugging::Debugger;
using ZRUserInterface::LocalisedText;
using ZRUserInterface::UISound;

// The rating area's store page; empty without core settings.
[[nodiscard]] std::string StorePage() {
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    return settings ? settings->Rating().AppstoreAndroidURL() : std::string();
}

}  // namespace

void RatePopUp::AddStar(ZRCore::UI::UIAnimator& star, engine::ui::Button& button) {
    m_stars.emplace_back(&star);
    // The size is read after the star is added, so the first star gets number 1. The order of
    // AddStar calls is therefore the order of the ratings.
    Bind(button, [this, number = static_cast<int>(m_stars.size())] { OnStarPressed(number); });
}

void RatePopUp::SetTexts(TextWrapper* title, TextWrapper* content, TextWrapper* buttonText) {
    m_title = title;
    m_content = content;
    m_buttonText = buttonText;
}

void RatePopUp::BindButtons(engine::ui::Button& confirm, engine::ui::Button& close) {
    m_button = &confirm;
    Bind(confirm, [this] { OnConfirmPressed(); });
    Bind(close, [this] { OnNotNowPressed(); });
}

void RatePopUp::Awake() { CreateSchema(); }

void RatePopUp::Start() {
    SetText(m_title, LocalisedText::Format(TEXT_TITLE, LocalisedText::Get(TEXT_GAMENAME)));
    SetText(m_content, LocalisedText::Get(TEXT_PLEASERATE));
    // Hidden until a star is picked; ShowConfirmButton brings it back.
    if (m_button) m_button->gameObject()->SetActive(false);
}

void RatePopUp::OnStarPressed(int number) {
    // Numbers run from 1 while m_stars is indexed from 0, so this range also keeps FillStars
    // within the list.
    if (number < 1 || number > static_cast<int>(m_stars.size())) {
        Debugger::Error(
            ZRCore::Format("RatePopUp - star {0} does not exist: the pop-up has {1}", number, m_stars.size()));
        return;
    }
    if (m_rated) return;
    UISound::Play(&AudioSoundList::ButtonNegative);
    m_rating = number;
    // Empties the whole row first, so that going from five stars to two does not leave three
    // filled.
    for (int index = 0; index < static_cast<int>(m_stars.size()); ++index) PlayStar(index, ANIM_EMPTY);
    // An earlier pick still filling its stars would refill stars this pick leaves empty.
    StopCoroutine(m_starFill);
    m_starFill = StartCoroutine(FillStars(number));
    // A low pick may still be waiting to show the feedback button. If it ran after a high pick, it
    // would replace the rate label.
    StopCoroutine(m_showButtons);
    // With a threshold of 4, stars 1 to 3 ask for feedback after a delay, and from 4 up the rate
    // button shows at once.
    if (number < Threshold()) {
        SetText(m_content, LocalisedText::Get(RATING_LOW));
        m_showButtons = StartCoroutine(ShowFeedbackButton());
    } else {
        SetText(m_content, LocalisedText::Get(RATING_HIGH));
        ShowConfirmButton(TEXT_RATE);
    }
}

void RatePopUp::OnConfirmPressed() {
    // m_rated is set together with the button's appearance, so a press before a rating is settled
    // does nothing.
    if (!m_rated) return;
    UISound::Play(&AudioSoundList::ButtonNegative);
    // Being offline leaves the pop-up open with its rating kept, so the player can confirm again
    // later.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (auto* core = ZRCore::Umbrella::Core()) core->ShowPopUpInfo(nullptr, std::nullopt);
        return;
    }
    if (m_rating < Threshold()) {
        OpenFeedbackEmail();
        SetCloseType(CLOSE_LEAVE_FEEDBACK);
        Close(true);
    } else {
        OpenStorePage();
    }
}

void RatePopUp::OnNotNowPressed() {
    UISound::Play(&AudioSoundList::ButtonNegative);
    SetCloseType(CLOSE_NOT_NOW);
    Close(true);
}

void RatePopUp::OnApplicationPause(bool /*paused*/) {
    // Leaving for the store page pauses the application, and coming back resumes it.
    if (!m_leftFeedback) return;
    if (m_lockInputLayer) m_lockInputLayer->SetActive(false);
    Close(true);
}

void RatePopUp::SetCloseType(std::string_view closeType) {
    if (ZRAnalytics::Analytics::PlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(std::string(closeType));
}

int RatePopUp::Threshold() {
    // Read anew on each call, with the built-in threshold standing in until core settings are
    // published.
    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    return settings ? settings->Rating().RatingReviewThreshold() : RATING_REVIEW_THRESHOLD;
}

void RatePopUp::SetText(const engine::Ref<TextWrapper>& field, const std::string& text) {
    if (field) field->SetText(text);
}

engine::Routine RatePopUp::FillStars(int count) {
    for (int index = 0; index < count; ++index) {
        // The first star fills without a wait and each later one STAR_DELAY after the one before,
        // so star 3 follows after two delays.
        if (index > 0) co_await engine::WaitForSecondsRealtime{STAR_DELAY};
        PlayStar(index, ANIM_FILLEDIN);
    }
}

engine::Routine RatePopUp::ShowFeedbackButton() {
    // While this waits, m_rated is still false and another star can be picked, which stops this
    // routine.
    co_await engine::WaitForSecondsRealtime{SHOW_BUTTON_DELAY};
    ShowConfirmButton(TEXT_FEEDBACK);
}

void RatePopUp::PlayStar(int index, std::string_view state) {
    // An empty star reference is skipped, and the rest of the row still animates.
    if (const auto& star = m_stars[static_cast<std::size_t>(index)])
        star->PlayAnimation(state, nullptr, 0.0f, false, 0.0f, 0);
}

void RatePopUp::ShowConfirmButton(std::string_view labelKey) {
    SetText(m_buttonText, LocalisedText::Get(labelKey));
    if (m_button) m_button->gameObject()->SetActive(true);
    // From here on OnStarPressed ignores further picks and OnConfirmPressed accepts the press.
    m_rated = true;
}

void RatePopUp::OpenFeedbackEmail() {
    UISound::Play(&AudioSoundList::ButtonNegative);
    const std::string gameName = LocalisedText::Get(TEXT_GAMENAME);
    const auto* core = ZRCore::Umbrella::Core();
    // Without the core part or an install id, the email body is formatted with an empty id.
    const std::string installId = core ? core->GetInstallID().value_or("") : std::string();
    ZRUserInterface::FeedbackEmail::Open(LocalisedText::Format(EMAIL_RECIPIENT, gameName),
                                         LocalisedText::Format(EMAIL_SUBJECT, gameName),
                                         LocalisedText::Format(EMAIL_BODY, installId));
}

void RatePopUp::OpenStorePage() {
    const std::string storePage = StorePage();
    // Without a store page the player would be left behind the input-blocking layer.
    if (storePage.empty()) {
        Debugger::Warning("RatePopUp - the rating settings name no store page", SharedSystems::RATING);
        Close(true);
        return;
    }
    // The layer blocks input while the player is away; OnApplicationPause lifts it again before
    // closing.
    if (m_lockInputLayer) m_lockInputLayer->SetActive(true);
    engine::Application::OpenURL(storePage);
    m_leftFeedback = true;
}

}  // namespace ZRRating::UI
