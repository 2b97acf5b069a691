#include "platform/vendors/VendorStandIns.h"

#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "platform/vendors/locationdata/LocationRecorder.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "platform/vendors/notifications/LocalNotifications.h"
#include "platform/vendors/notifications/PermissionRequest.h"
#include "platform/vendors/remoteconfig/App.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "platform/vendors/social/SocialSdk.h"
#include "platform/vendors/storereview/ReviewManager.h"

namespace vendors {

void VendorStandIns::Reset() {
    // First, so that no answer of the ended run reaches a record started anew.
    FrameDelay::DropPending();
    attribution::AttributionSdk::HostReset();
    consent::ConsentForm::HostReset();
    consent::ConsentInformation::HostReset();
    // ConsentInformation::Update reports Obtained whenever it finds a stored purpose-consent
    // string, whatever the host chose. Preferences left from an earlier run would therefore decide
    // the consent status of the next one.
    consent::DefaultSharedPreferences::HostReset();
    headerbidding::HeaderBiddingSdk::HostReset();
    locationdata::LocationRecorder::HostReset();
    mediation::MediationSdk::HostReset();
    notifications::LocalNotifications::HostReset();
    notifications::PermissionRequest::HostReset();
    remoteconfig::App::HostReset();
    remoteconfig::CrashReporter::HostReset();
    remoteconfig::EventAnalytics::HostReset();
    remoteconfig::RemoteConfig::ResetDefaultInstance();
    social::SocialSdk::HostReset();
    storereview::ReviewManager::HostReset();
}

}  // namespace vendors
