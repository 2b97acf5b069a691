/*
 * Turns the chosen ad fill into scripts for the mediation SDK; any fill but the two tested leaves
 * the scripts at their defaults.
 */
#include "AdStandIns.h"

#include "platform/vendors/mediation/MediationSdk.h"

namespace {
using vendors::mediation::MediationError;
using vendors::mediation::MediationSdk;

// A show that cannot display, as when the ad's content fails to play.
const MediationError SHOW_FAILED{509, "Show failed"};
}  // namespace

void AdStandIns::Answer(AdFill fill) {
    vendors::mediation::FullScreenScript fullScreen;
    vendors::mediation::BannerScript banner;
    if (fill == AdFill::NoFill) {
        fullScreen.loadError = MediationError::NoFill();
        banner.loadError = MediationError::NoFill();
    } else if (fill == AdFill::Fail) {
        // Only the show gets an error here, not the load, and the banner script keeps its
        // defaults.
        fullScreen.showError = SHOW_FAILED;
    }
    MediationSdk::SetInterstitialScript(fullScreen);
    MediationSdk::SetRewardedVideoScript(fullScreen);
    MediationSdk::SetBannerScript(banner);
}
