#pragma once

#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/providers/AdsProviderWaterfallBase.h"

namespace ZRAds::Ads {

// A waterfall over one format's provider operations: GetRecord reads a provider's record of the
// format, SetCompetitor hands it the format's competitor data.
template <std::optional<CoreMediatorImpressionData> (AdsProviderBase::*GetRecord)() const,
          void (AdsProviderBase::*SetCompetitor)(const CoreCompetitorImpressionData&)>
class AdsProviderFormatWaterfall : public AdsProviderWaterfallBase {
protected:
    // The format's name in the log line.
    explicit AdsProviderFormatWaterfall(std::string typeName) : m_typeName(std::move(typeName)) {}

    void SetCompetitorData(const CoreCompetitorImpressionData& competitorData,
                           AdsProviderBase& selectedProvider) override {
        (selectedProvider.*SetCompetitor)(competitorData);
    }
    [[nodiscard]] std::optional<CoreMediatorImpressionData> GetCoreImpressionData(
        const AdsProviderBase* provider) const override {
        return provider ? (provider->*GetRecord)() : std::nullopt;
    }
    [[nodiscard]] std::string GetWaterfallTypeNameForDebugLogs() const override { return m_typeName; }

private:
    std::string m_typeName;
};

}  // namespace ZRAds::Ads
