/*
 * Runs a chain of rules, each logged before it is tested; the first that fails ends the attempt
 * without recording anything, so a later call starts again from the top. When all pass, the ask
 * goes one of two ways: a routine on the shared host that talks to the store, or a pop-up built
 * from the delegate's template. The flag in BucketRating ties the two ends together: the first
 * rule reads it and the last step sets it.
 */
#include "sdk/services/Rating/RatingsManager.h"

#include <memory>
#include <string>

#include "platform/engine/Format.h"
#include "platform/vendors/storereview/ReviewManager.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Routines/CoroutineHelper.h"
#include "sdk/core/SaveData/BucketRating.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/services/Rating/RatePopUp.h"

namespace ZRRating::Rating {
namespace {

using vendors::storereview::ReviewErrorCode;
using vendors::storereview::ReviewErrorCodeName;
using ZRCore::Debugging::Debugger;
using ZRCore::SaveData::BucketRating;

void LogRule(std::string_view rule, const auto& value) {
    Debugger::Log(ZRCore::Format("TryShowRatingsPopUp - {0} = {1}", rule, value), SharedSystems::RATING);
}

}  // namespace

void RatingsManager::TryShowRatingsPopUp() {
    const bool shown = BucketRating::RatingShown();
    LogRule("RATING_SHOWN", shown);
    if (shown) return;

    const auto settings = ZRCore::Umbrella::GameSettingsAccess::PublishedCoreSettings();
    // Missing settings are logged as false, the same as a rating area that is switched off.
    LogRule("rating enabled", settings && settings->Rating().Enabled());
    if (!settings || !settings->Rating().Enabled()) return;

    // Without usage statistics neither the version history nor the plays are known: no ask.
    auto* core = ZRCore::Umbrella::Core();
    const auto* stats = core ? core->GetUseStats() : nullptr;
    // Missing statistics are logged as true, because they end the attempt just as an updated
    // install does.
    LogRule("updated install", !stats || stats->GetHasBeenUpdated());
    if (!stats || stats->GetHasBeenUpdated()) return;

    const int plays = stats->GetTotalNumberOfPlays();
    LogRule("plays", ZRCore::Format("{0} of {1}", plays, settings->Rating().ShowAfterXGames()));
    // With 5 games required, 4 plays return here and leave the flag unset, while 5 plays go on to
    // ask.
    if (plays < settings->Rating().ShowAfterXGames()) return;

    LogRule("native", settings->Rating().Native());
    if (settings->Rating().Native()) {
        if (auto* host = ZRCore::Utils::CoroutineHelper::Instance()) host->Run(ShowAndroidReviewPopUp());
    } else {
        ShowRatePopUp();
    }
    // Made once per install: a missing template or a failed review flow is not asked again either.
    MarkShown();
}

void RatingsManager::ShowRatePopUp() const {
    const engine::TemplateRef popupTemplate = m_delegate ? m_delegate->GetRatingPrefabObject() : nullptr;
    if (!popupTemplate) {
        Debugger::Error("TryShowRatingsPopUp - the rating interface has no pop-up template");
        return;
    }
    ZRCore::UI::PopUpBase::ShowPopup<UI::RatePopUp>(popupTemplate, {}, false);
}

engine::Routine RatingsManager::ShowAndroidReviewPopUp() {
    // A local of the coroutine, so it stays alive across both awaits until the routine ends.
    vendors::storereview::ReviewManager reviewManager;
    const auto requestFlowOperation = reviewManager.RequestReviewFlow();
    co_await requestFlowOperation;
    if (requestFlowOperation->Error() != ReviewErrorCode::NoError) {
        Debugger::Error("Error at ShowAndroidReviewPopUp.requestFlowOperation() " +
                        std::string(ReviewErrorCodeName(requestFlowOperation->Error())));
        co_return;
    }
    // The launch takes the result of the request, so a failed request has to end the routine
    // before this point.
    const auto launchFlowOperation = reviewManager.LaunchReviewFlow(requestFlowOperation->GetResult());
    co_await launchFlowOperation;
    if (launchFlowOperation->Error() != ReviewErrorCode::NoError) {
        Debugger::Error("Error at ShowAndroidReviewPopUp.launchFlowOperation " +
                        std::string(ReviewErrorCodeName(launchFlowOperation->Error())));
    }
}

void RatingsManager::MarkShown() {
    // Set before the save so that the save can include it; without a core the flag is set but not
    // saved here.
    BucketRating::SetRatingShown(true);
    if (auto* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

}  // namespace ZRRating::Rating
