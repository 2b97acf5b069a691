#pragma once

#include <optional>
#include <string>
#include <utility>

namespace ZRAds::Ads {

// The full-screen ad that has just opened, carried by the providers' started events.
struct CoreAdImpressionData {
    CoreAdImpressionData() = default;
    CoreAdImpressionData(std::string adUnitIdentifier, std::optional<std::string> adUnitType, std::string location,
                         std::optional<float> cost)
        : location(std::move(location)),
          adUnitIdentifier(std::move(adUnitIdentifier)),
          cost(cost),
          m_adUnitType(std::move(adUnitType)) {}

    [[nodiscard]] const std::optional<std::string>& adUnitType() const noexcept { return m_adUnitType; }
    void SetAdUnitType(std::optional<std::string> adUnitType) { m_adUnitType = std::move(adUnitType); }

    std::string location;
    std::string adUnitIdentifier;
    // USD for one impression.
    std::optional<float> cost;

private:
    std::optional<std::string> m_adUnitType;
};

}  // namespace ZRAds::Ads
