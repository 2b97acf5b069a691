#pragma once

#include <optional>
#include <string_view>

#include "sdk/analytics/ParameterDefinitions.h"

namespace ZRAnalytics::Analytics {

// Loads the parameter definitions that ship with the game, a text resource in the definitions'
// JSON form. Main thread only.
class EventValidatorCache {
public:
    static constexpr std::string_view CACHE_RESOURCE_PATH = "Configs/EventValidatorCache";
    static constexpr std::string_view CACHE_FILE_PATH = "Configs/EventValidatorCache.bytes";

    [[nodiscard]] std::string_view CacheResourcePath() const noexcept { return CACHE_RESOURCE_PATH; }
    [[nodiscard]] std::string_view CacheFilePath() const noexcept { return CACHE_FILE_PATH; }

    // Nothing, with the reason logged, when the resource is missing or not the JSON form.
    [[nodiscard]] std::optional<ParameterDefinitions> LoadCache() const;
};

}  // namespace ZRAnalytics::Analytics
