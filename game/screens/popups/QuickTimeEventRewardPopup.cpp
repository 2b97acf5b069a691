/*
 * Presents the multiplied and the plain earning and passes the player's choice to the caller's
 * callbacks. SetParts and SetButtons must run before Config, which writes the texts, stores the
 * callbacks and starts the timed reveal of the miss-out button. The press handlers only run a
 * callback; the template binds the closing to the same buttons.
 */
#include "game/screens/popups/QuickTimeEventRewardPopup.h"

#include <utility>

#include "game/facade/Zarrow.h"
#include "game/localisation/LocalisedNumber.h"
#include "platform/engine/ui/Button.h"
#include "sdk/services/Localisation/UITextWrapper.h"

void QuickTimeEventRewardPopup::SetParts(const Parts& parts) {
    m_spinnerText.assign(parts.spinnerText.begin(), parts.spinnerText.end());
    m_claimButtonText = parts.claimButtonText;
    m_missOutButtonText = parts.missOutButtonText;
    m_bodyText = parts.bodyText;
    m_textFormat = parts.textFormat;
}

void QuickTimeEventRewardPopup::SetButtons(engine::ui::Button& claim, engine::ui::Button& missOut) {
    Bind(claim, [this] { OnClaimPressed(); });
    Bind(missOut, [this] { OnMissOutPressed(); });
    m_missOutButton = missOut.gameObject();
}

void QuickTimeEventRewardPopup::Config(std::int64_t earning, int multiplier, const std::vector<int>& multipliers,
                                       float delay, Callback claimedClicked, Callback missOutClicked) {
    // Filling stops at the shorter list: with five labels and three multipliers, the last two
    // labels keep the text they had.
    for (std::size_t i = 0; i < m_spinnerText.size() && i < multipliers.size(); ++i)
        if (UITextWrapper* label = m_spinnerText[i].Get())
            label->SetText(LocalisedNumber::Format(m_textFormat, multipliers[i]));
    // The amount itself: a single-precision copy would lose digits of large rewards.
    if (m_claimButtonText) m_claimButtonText->SetText(std::to_string(earning * multiplier));
    // An earning of 200 with a multiplier of 3 reads 600 on the claim button and 200 here.
    if (m_missOutButtonText) m_missOutButtonText->SetText(std::to_string(earning));
    if (m_bodyText) m_bodyText->SetText(Zarrow::GetLocalisedText(std::string(LOCALISATION_QTE_POP_UP_KEY), multiplier));
    m_claimedClicked = std::move(claimedClicked);
    m_missOutClicked = std::move(missOutClicked);
    StartCoroutine(ShowMissOutAfter(delay));
}

engine::Routine QuickTimeEventRewardPopup::ShowMissOutAfter(float delay) {
    // Real time keeps this delay running while game time is paused or slowed.
    co_await engine::WaitForSecondsRealtime{delay};
    if (m_missOutButton) m_missOutButton->SetActive(true);
}

void QuickTimeEventRewardPopup::OnClaimPressed() {
    if (m_claimedClicked) m_claimedClicked();
}

void QuickTimeEventRewardPopup::OnMissOutPressed() {
    if (m_missOutClicked) m_missOutClicked();
}
