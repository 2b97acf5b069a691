#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sdk/ads/impressions/CoreCompetitorImpressionData.h"
#include "sdk/base/Time/TimeUtils.h"

namespace ZRAds::Ads {

// One pending ad of a format provider: the SDK's record of it once loaded, its unique id, where it
// was shown, the competitor data of the waterfall that chose it, and how long it took to load
// (without the time the application spent paused). Epoch times come from the device clock.
template <typename TRecord>
class ImpressionDataWrapperBase {
public:
    virtual ~ImpressionDataWrapperBase() = default;

    [[nodiscard]] const std::optional<std::string>& AdImpressionLocation() const noexcept {
        return m_adImpressionLocation;
    }

    virtual void StartLoad() {
        m_loading = true;
        m_loadStartTime = Now();
    }
    [[nodiscard]] virtual const std::optional<TRecord>& GetImpressionData() const noexcept { return m_impressionData; }
    // A pause during the load does not count as loading time.
    virtual void OnApplicationPause(bool isPaused) {
        if (isPaused) {
            m_lastPauseTime = Now();
        } else if (m_loading) {
            m_loadStartTime += Now() - m_lastPauseTime;
        }
    }
    // Milliseconds from the load start to the load; absent before a timed load has completed.
    [[nodiscard]] virtual std::optional<std::int64_t> GetLoadDuration() const {
        if (m_loadedTime < 1 || m_loadStartTime <= 0 || m_loadStartTime >= m_loadedTime) return std::nullopt;
        return m_loadedTime - m_loadStartTime;
    }
    virtual void SetAdLocation(std::string location) { m_adImpressionLocation = std::move(location); }
    virtual void SetCompetitorImpressionData(CoreCompetitorImpressionData competitorImpressionData) {
        m_competitorImpressionData = std::move(competitorImpressionData);
    }
    [[nodiscard]] virtual const std::string& GetAdUniqueID() const noexcept { return m_adUniqueId; }
    [[nodiscard]] virtual bool IsLoaded() const noexcept { return m_impressionData.has_value(); }

    [[nodiscard]] virtual CoreCompetitorImpressionData GetCompetitorImpressionData() = 0;
    virtual void AdLoaded(TRecord record) = 0;
    virtual void AdPaid(TRecord record) = 0;
    // USD for one impression.
    [[nodiscard]] virtual std::optional<double> GetRevenue() const = 0;
    [[nodiscard]] virtual std::string GetJsonRepresentation() const = 0;

protected:
    ImpressionDataWrapperBase() = default;

    [[nodiscard]] static std::int64_t Now() noexcept { return ZRCore::Utils::TimeUtils::GetEpochTimeMills(); }

    std::optional<std::string> m_adImpressionLocation;
    std::optional<TRecord> m_impressionData;
    std::string m_adUniqueId;
    bool m_loading = false;
    std::int64_t m_loadStartTime = 0;
    std::int64_t m_loadedTime = 0;
    std::int64_t m_lastPauseTime = 0;
    std::optional<CoreCompetitorImpressionData> m_competitorImpressionData;
};

}  // namespace ZRAds::Ads
