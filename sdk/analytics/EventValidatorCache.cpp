/*
 * Reads the baked definitions as a text asset and parses them with the same
 * ParameterDefinitions::FromJson that handles the server's reply. Nothing is kept between calls,
 * so each one loads and parses the resource again.
 */
#include "sdk/analytics/EventValidatorCache.h"

#include <string>

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "sdk/analytics/AnalyticsLog.h"

namespace ZRAnalytics::Analytics {

using ZRCore::Debugging::Debugger;

std::optional<ParameterDefinitions> EventValidatorCache::LoadCache() const {
    const std::string path(CACHE_RESOURCE_PATH);
    LogAnalytics("Attempting to load cache from path: " + path);
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // A missing resource ends here, before its text is touched.
    if (!asset) {
        Debugger::Error("Cache file not found at path: " + path);
        return std::nullopt;
    }
    LogAnalytics("Cache file loaded successfully.");
    ParameterDefinitions::ReadFailure failure{};
    std::string message;
    std::optional<ParameterDefinitions> definitions = ParameterDefinitions::FromJson(asset->text, failure, message);
    if (!definitions) {
        // Only NOT_JSON gets the first prefix; every other failure shares the second, and the
        // parser's message follows either.
        Debugger::Error((failure == ParameterDefinitions::ReadFailure::NOT_JSON ? "JSON deserialization error: "
                                                                                 : "Error deserializing cache file: ") +
                        message);
    }
    return definitions;
}

}  // namespace ZRAnalytics::Analytics
