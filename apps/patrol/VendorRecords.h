#pragma once
// The vendor stand-ins' record files of a run: in the folder "vendor-records" of the data folder,
// one file per stand-in, one JSON line per call it was asked. Each run starts them anew, so they
// hold what the latest run did.

#include <filesystem>
#include <string_view>

class VendorRecords {
public:
    static constexpr std::string_view FOLDER = "vendor-records";
    static constexpr std::string_view CRASH_REPORTS = "crash-reports.jsonl";
    static constexpr std::string_view VENDOR_ANALYTICS = "vendor-analytics.jsonl";
    static constexpr std::string_view CONSENT = "consent.jsonl";
    static constexpr std::string_view STORE_REVIEW = "store-review.jsonl";
    static constexpr std::string_view SOCIAL = "social.jsonl";
    static constexpr std::string_view MEDIATION = "mediation.jsonl";
    static constexpr std::string_view HEADER_BIDDING = "header-bidding.jsonl";
    static constexpr std::string_view ATTRIBUTION = "attribution.jsonl";

    VendorRecords() = delete;

    static void Open(const std::filesystem::path& dataFolder);
    // The stand-ins stop writing; what they wrote stays.
    static void Close();
};
