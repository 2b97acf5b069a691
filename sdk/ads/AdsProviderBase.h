#pragma once

#include <optional>
#include <string>

#include "sdk/services/Json/JsonValue.h"

namespace ZRAds::Ads {

// One ad network or mediation service that can deliver ads to the ad systems.
class AdsProviderBase {
public:
    virtual ~AdsProviderBase() = default;

    // A table describing the provider's waterfall state; none when it has none. Its values are ones
    // the SDK's JSON writer can write.
    [[nodiscard]] virtual std::optional<ZRCore::Utils::JsonObject> GetWaterfallStatusData() const {
        return ZRCore::Utils::JsonObject{};
    }
    // The name by which the settings' placement waterfalls address the provider.
    [[nodiscard]] virtual std::string GetProviderName() const = 0;

protected:
    AdsProviderBase() = default;
};

}  // namespace ZRAds::Ads
