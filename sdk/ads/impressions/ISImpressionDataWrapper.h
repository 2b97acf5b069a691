#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/ads/impressions/ImpressionDataWrapperBase.h"
#include "sdk/ads/impressions/MediatorJsonLimit.h"
#include "sdk/analytics/Guid.h"

namespace ZRAds::Ads {

// What the wrapper reads of the mediation SDK's ad information record.
template <typename T>
concept MediationAdInfo = requires(const T& info, std::string_view allData) {
    { info.auctionId } -> std::convertible_to<std::string>;
    { info.adUnit } -> std::convertible_to<std::string>;
    { info.country } -> std::convertible_to<std::string>;
    { info.ab } -> std::convertible_to<std::string>;
    { info.segmentName } -> std::convertible_to<std::string>;
    { info.adNetwork } -> std::convertible_to<std::string>;
    { info.instanceName } -> std::convertible_to<std::string>;
    { info.instanceId } -> std::convertible_to<std::string>;
    { info.revenue } -> std::convertible_to<std::optional<double>>;
    { info.precision } -> std::convertible_to<std::string>;
    { info.lifetimeRevenue } -> std::convertible_to<std::optional<double>>;
    { info.encryptedCPM } -> std::convertible_to<std::string>;
    { T::FromAllData(allData) } -> std::same_as<T>;
};

// The mediation provider's pending ad, over the mediation SDK's ad information record TAdInfo.
// Its JSON representation goes through a JSON writer, so texts from the SDK are escaped and an
// absent revenue is null: the all-competitors JSON and the analytics event must stay valid JSON
// whatever the networks report.
template <MediationAdInfo TAdInfo>
class ISImpressionDataWrapper final : public ImpressionDataWrapperBase<TAdInfo> {
    using Base = ImpressionDataWrapperBase<TAdInfo>;

public:
    // The provider's name in the JSON texts.
    static constexpr std::string_view MEDIATOR_NAME = "IronSource";

    // A new unique id; the load timing stops.
    void AdLoaded(TAdInfo record) override {
        Base::m_impressionData = std::move(record);
        Base::m_adUniqueId = ZRAnalytics::Analytics::Guid::NewGuidText();
        Base::m_loading = false;
        Base::m_loadedTime = Base::Now();
    }
    // The id and the timing stay.
    void AdPaid(TAdInfo record) override { Base::m_impressionData = std::move(record); }
    // The SDK's impression data carry the ad information as their full-data JSON text.
    template <typename TImpressionData>
        requires requires(const TImpressionData& impression) { impression.allData; }
    void AdLoaded(const TImpressionData& impression) {
        AdLoaded(TAdInfo::FromAllData(impression.allData));
    }
    template <typename TImpressionData>
        requires requires(const TImpressionData& impression) { impression.allData; }
    void AdPaid(const TImpressionData& impression) {
        AdPaid(TAdInfo::FromAllData(impression.allData));
    }

    [[nodiscard]] std::optional<double> GetRevenue() const override {
        return Base::m_impressionData ? Base::m_impressionData->revenue : std::nullopt;
    }

    // Without stored competitor data: no bid, no name, and this ad alone as the auction result.
    [[nodiscard]] CoreCompetitorImpressionData GetCompetitorImpressionData() override {
        if (!Base::m_competitorImpressionData)
            Base::m_competitorImpressionData = CoreCompetitorImpressionData(std::nullopt, std::nullopt, AloneJson());
        return *Base::m_competitorImpressionData;
    }

    [[nodiscard]] std::string GetJsonRepresentation() const override {
        if (!Base::m_impressionData)
            return Dump({{"Error", "Mediator Json Empty for " + std::string(MEDIATOR_NAME)}});
        const TAdInfo& info = *Base::m_impressionData;
        // Built through the writer rather than pasted into a text: a network's name holding a quote
        // or a backslash would otherwise leave the auction JSON, and the event carrying it, invalid.
        nlohmann::ordered_json json;
        json["auctionId"] = info.auctionId;
        json["adUnit"] = info.adUnit;
        json["country"] = info.country;
        json["ab"] = info.ab;
        json["segmentName"] = info.segmentName;
        json["adNetwork"] = info.adNetwork;
        json["instanceName"] = info.instanceName;
        json["instanceId"] = info.instanceId;
        json["revenue"] = Number(info.revenue);
        json["precision"] = info.precision;
        json["lifetimeRevenue"] = Number(info.lifetimeRevenue);
        json["encryptedCPM"] = info.encryptedCPM;
        return Dump(json);
    }

    // The auction result for the unified impression event: the competitor data's JSON, this ad
    // alone when that is empty, or a size error when it is longer than the mediator JSON limit.
    [[nodiscard]] std::string ReturnAllCompetitorsAuctionResultJson() {
        std::string json = GetCompetitorImpressionData().AllCompetitorsAuctionResultJson.value_or(std::string());
        if (json.empty()) json = AloneJson();
        if (static_cast<std::int64_t>(json.size()) <= MediatorJsonLimit::MaxCount()) return json;
        return Dump({{"Error", "Json Size Too Big, Size: " + std::to_string(json.size()) + " For " +
                                   std::string(MEDIATOR_NAME) + " "}});
    }

private:
    [[nodiscard]] static nlohmann::ordered_json Number(const std::optional<double>& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
    // Bytes that are not UTF-8 become U+FFFD instead of failing the whole text.
    [[nodiscard]] static std::string Dump(const nlohmann::ordered_json& json) {
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    // This ad's representation as the one member named after the provider.
    // GCC 12 warns of an overlapping copy in the optimised string concatenation, a known false
    // positive of its -Wrestrict (GCC bug 105329); the strings are distinct.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    [[nodiscard]] std::string AloneJson() const {
        return "{" + Dump(std::string(MEDIATOR_NAME)) + ":" + GetJsonRepresentation() + "}";
    }
#pragma GCC diagnostic pop
};

}  // namespace ZRAds::Ads
