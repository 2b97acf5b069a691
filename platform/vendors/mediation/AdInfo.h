#pragma once
// What the mediation SDK tells about one ad: the auction that won it, the network and instance that
// serve it and what it pays. Impression data are sent when an ad's impression is paid; their full
// data is the ad information as a JSON text, from which the information can be read back.

#include <optional>
#include <string>
#include <string_view>

namespace vendors::mediation {

struct AdInfo {
    std::string auctionId;
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    // USD for one impression.
    std::optional<double> revenue;
    std::string precision;
    // USD paid by every impression of the run so far.
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;

    // A text that is not such an object, or members of the wrong kind, read as empty members; the
    // fault is logged.
    [[nodiscard]] static AdInfo FromAllData(std::string_view allData);
    [[nodiscard]] std::string ToAllData() const;

    friend bool operator==(const AdInfo&, const AdInfo&) = default;
};

struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::optional<double> revenue;
    // The paid ad's information as a JSON text (AdInfo::ToAllData).
    std::string allData;
};

}  // namespace vendors::mediation
