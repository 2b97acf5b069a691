#pragma once
// The analytics events waiting in the device store of the open preferences file, as the next start
// reads them: the JSON object of each slot the store counts, in slot order (header-only: only the
// test programs that link the SDK read its buckets). Read from the preferences, not from a live
// bucket, so that only what was saved counts.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"
#include "sdk/core/SaveData/BucketEnvelope.h"

namespace zrtest {

// Throws when the stored bucket cannot be read or a counted slot holds no event.
inline std::vector<nlohmann::json> StoredAnalyticsEvents() {
    using ZRCore::SaveData::BucketAnalyticsProviderLocalStorage;
    const std::string stored = engine::PlayerPrefs::GetString(BucketAnalyticsProviderLocalStorage::BUCKET_KEY);
    if (stored.empty()) return {};
    const ZRCore::Utils::JsonObject table = ZRCore::SaveData::BucketEnvelope::BuildDecompressedData(stored);
    const ZRCore::Utils::JsonValue* count = table.Find(BucketAnalyticsProviderLocalStorage::ITEM_COUNT);
    const std::int32_t* slots = count ? count->As<std::int32_t>() : nullptr;
    if (count && !slots) throw std::runtime_error("the stored event count is not a whole number");
    std::vector<nlohmann::json> events;
    for (std::int32_t slot = 0; slots && slot < *slots; ++slot) {
        const std::string key = std::string(BucketAnalyticsProviderLocalStorage::ITEM_JSON) + std::to_string(slot);
        const ZRCore::Utils::JsonValue* value = table.Find(key);
        const std::string* text = value ? value->As<std::string>() : nullptr;
        if (!text) throw std::runtime_error("the stored slot '" + key + "' holds no event");
        events.push_back(nlohmann::json::parse(*text));
    }
    return events;
}

}  // namespace zrtest
