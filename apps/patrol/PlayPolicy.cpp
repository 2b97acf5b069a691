/*
 * Builds the bot's table of rows and picks the one to act on. Standard joins the pop-up rows with
 * those of the screens and play modes, and Choose asks them in that order, so a row's place is its
 * priority. The act of a pop-up row looks its button up again, so it must run on a view that its
 * applies has just accepted.
 */
#include "PlayPolicy.h"

#include <algorithm>
#include <iterator>

#include "ChaseRows.h"
#include "CityMapRows.h"
#include "HelicopterRows.h"
#include "InterrogationRows.h"
#include "LicenceRows.h"
#include "PatrolRows.h"
#include "PlayRows.h"
#include "ScreenRows.h"
#include "StoryRows.h"
#include "platform/vendors/consent/ConsentForm.h"

namespace {

// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view TERMS_OF_USE_ACCEPT = "/AcceptButton";

}  // namespace

PlayRow PlayPolicy::AcceptTermsOfUse() {
    return {
        .situation = "terms of use",
        .playMode = std::nullopt,
        .applies = [](const ScreenView& view,
                      const Hands&) { return view.PressableButton(TERMS_OF_USE_ACCEPT) != nullptr; },
        .act = [](const ScreenView& view, Hands&) { Hands::Press(view.PressableButton(TERMS_OF_USE_ACCEPT)->path); }};
}

PlayRow PlayPolicy::AnswerConsentForm(ConsentAnswer answer) {
    const std::string_view button = answer == ConsentAnswer::Accept ? vendors::consent::ConsentForm::CONSENT_LABEL
                                                                    : vendors::consent::ConsentForm::REFUSE_LABEL;
    return play_rows::PressOn(
        answer == ConsentAnswer::Accept ? "consent form: consent" : "consent form: do not consent", std::nullopt,
        vendors::consent::ConsentForm::OBJECT_NAME, [button] { return button; });
}

PlayPolicy PlayPolicy::Standard(ConsentAnswer consent) {
    // In front, so that an open pop-up is answered before any row of a screen or play mode is
    // asked.
    std::vector<PlayRow> rows = {AcceptTermsOfUse(), AnswerConsentForm(consent)};
    // The elements of a braced list are const, so part is a copy, and the move below empties only
    // that copy.
    for (std::vector<PlayRow> part : {ScreenRows(), LicenceRows(), InterrogationRows(), ChaseRows(), HelicopterRows(),
                                      PatrolRows(), StoryRows(), CityMapRows()})
        std::ranges::move(part, std::back_inserter(rows));
    return PlayPolicy(std::move(rows));
}

const PlayRow* PlayPolicy::Choose(const ScreenView& view, const Hands& hands) const {
    const auto row = std::ranges::find_if(m_rows, [&view, &hands](const PlayRow& candidate) {
        // A row tied to a play mode is passed over, its applies never called, while the view shows
        // no play mode or a different one.
        const bool inItsMode = !candidate.playMode || (view.PlayMode() && view.PlayMode()->type == *candidate.playMode);
        return inItsMode && candidate.applies(view, hands);
    });
    // Points into m_rows, so the result must not outlive this policy.
    return row == m_rows.end() ? nullptr : &*row;
}

bool PlayPolicy::Plays(MinigameType type) const {
    // An empty playMode equals no type, so rows for any mode don't count here.
    return std::ranges::any_of(m_rows, [type](const PlayRow& row) { return row.playMode == type; });
}
