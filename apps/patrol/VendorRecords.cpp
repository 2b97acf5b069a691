#include "VendorRecords.h"

#include <optional>

#include "platform/vendors/attribution/AttributionSdk.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "platform/vendors/social/SocialSdk.h"
#include "platform/vendors/storereview/ReviewManager.h"

namespace {

using RecordFileSetter = void (*)(std::optional<std::filesystem::path>);

struct Recorder {
    std::string_view fileName;
    RecordFileSetter setRecordFile;
};

constexpr Recorder kRecorders[] = {
    {VendorRecords::CRASH_REPORTS, &vendors::remoteconfig::CrashReporter::SetRecordFile},
    {VendorRecords::VENDOR_ANALYTICS, &vendors::remoteconfig::EventAnalytics::SetRecordFile},
    {VendorRecords::CONSENT, &vendors::consent::ConsentInformation::SetRecordFile},
    {VendorRecords::STORE_REVIEW, &vendors::storereview::ReviewManager::SetRecordFile},
    {VendorRecords::SOCIAL, &vendors::social::SocialSdk::SetRecordFile},
    {VendorRecords::MEDIATION, &vendors::mediation::MediationSdk::SetRecordFile},
    {VendorRecords::HEADER_BIDDING, &vendors::headerbidding::HeaderBiddingSdk::SetRecordFile},
    {VendorRecords::ATTRIBUTION, &vendors::attribution::AttributionSdk::SetRecordFile},
};

}  // namespace

// With the data folder "run", the first row's setter receives
// "run/vendor-records/crash-reports.jsonl".
void VendorRecords::Open(const std::filesystem::path& dataFolder) {
    for (const Recorder& recorder : kRecorders) recorder.setRecordFile(dataFolder / FOLDER / recorder.fileName);
}

void VendorRecords::Close() {
    for (const Recorder& recorder : kRecorders) recorder.setRecordFile(std::nullopt);
}
