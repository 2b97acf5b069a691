/*
 * Stores analytics tables as JSON text in numbered slots of a save bucket and turns them back into
 * tables. Saving encodes a table, writes it to the slot whose number is the current count, and
 * then raises the count. Reading goes through the slots below the count, parses their text and
 * leaves out what gives no filled table. The count in the bucket alone tells which slots are in
 * use; the class has no fields of its own.
 */
#include "sdk/analytics/AnalyticProviderLocalStorage.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/AnalyticsLog.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/SaveData/BucketAnalyticsProviderLocalStorage.h"

namespace ZRAnalytics::Analytics {

namespace {

using Storage = ZRCore::SaveData::BucketAnalyticsProviderLocalStorage;
using ZRCore::Debugging::Debugger;
using ZRCore::Utils::JsonArray;
using ZRCore::Utils::JsonObject;

// Calls itself for the items of arrays and objects, so nested values follow the same number rules.
ParameterValue FromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean: return json.get<bool>();
        // The parser reads a number without a sign as unsigned; both kinds narrow the same way.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // 9223372036854775808 is one more than a signed 64-bit int can hold. Such a number
            // becomes a double, which may lose low digits but keeps its size and sign.
            if (json.is_number_unsigned() &&
                json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return json.get<double>();
            const auto number = json.get<std::int64_t>();
            // 5 comes back as a 32-bit int, 3000000000 as a 64-bit one.
            if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(number);
            return number;
        }
        case nlohmann::json::value_t::number_float: return json.get<double>();
        case nlohmann::json::value_t::string: return json.get<std::string>();
        case nlohmann::json::value_t::array: {
            JsonArray array;
            for (const nlohmann::json& item : json) array.push_back(FromJson(item));
            return array;
        }
        case nlohmann::json::value_t::object: {
            JsonObject object;
            for (auto it = json.begin(); it != json.end(); ++it) object.Set(it.key(), FromJson(it.value()));
            return object;
        }
        // A JSON null ends up here and stays a null value.
        default: return nullptr;
    }
}

}  // namespace

void AnalyticProviderLocalStorage::SaveEvent(const ParameterTable& table) { SaveEventJson(JsonOf(table)); }

void AnalyticProviderLocalStorage::SaveEvent(const std::vector<ParameterTable>& tables) {
    // A table that cannot be encoded does not stop the ones after it. SaveOne is called directly
    // so that the page count is logged once for the whole batch.
    for (const ParameterTable& table : tables) SaveOne(JsonOf(table));
    LogPageCount();
}

void AnalyticProviderLocalStorage::SaveEventJson(std::optional<std::string> json) {
    SaveOne(std::move(json));
    LogPageCount();
}

std::optional<std::string> AnalyticProviderLocalStorage::JsonOf(const ParameterTable& table) {
    std::string json;
    if (!ZRCore::Utils::JsonSerializer::JsonEncode(table, json)) return std::nullopt;
    return json;
}

void AnalyticProviderLocalStorage::SaveOne(std::optional<std::string> json) {
    // The count doubles as the next free slot: with a count of 3, slots 0 to 2 are taken, the
    // event goes to "3" and the count becomes 4.
    const std::int32_t index = Storage::ItemCount();
    if (json) {
        // Tested first because the message copies the whole JSON, which is wasted work when it is
        // not wanted.
        if (AnalyticsLogIsRead())
            LogAnalytics("AnalyticProviderLocalStorage SaveEvents() json: " + *json +
                         ", now pages: " + std::to_string(index));
        Storage::SetItemJson(std::to_string(index), std::move(*json));
    } else {
        Debugger::Error("SaveEvents has thrown exception: the event cannot be written as JSON");
        // The slot may still hold an event that was read and sent before: it must not come back.
        Storage::SetItemJson(std::to_string(index), std::string());
    }
    // Raised after a failed encoding too, so that event uses up a slot; GetAllEvents later passes
    // over its empty text.
    Storage::SetItemCount(index + 1);
}

void AnalyticProviderLocalStorage::LogPageCount() {
    LogAnalytics("AnalyticProviderLocalStorage SaveEvent() m_numPages: " + std::to_string(Storage::ItemCount()));
}

std::vector<ParameterTable> AnalyticProviderLocalStorage::GetAllEvents(bool clear) {
    LogAnalytics("AnalyticProviderLocalStorage GetAllEvents()");
    std::vector<ParameterTable> events;
    const std::int32_t count = Storage::ItemCount();
    for (std::int32_t index = 0; index < count; ++index) {
        const std::string slot = std::to_string(index);
        LogAnalytics("AnalyticProviderLocalStorage GetAllEvents() start item: " + slot);
        // A slot without an entry is treated as empty text. The parser throws on that, so it ends
        // in the catch below, like damaged JSON.
        const std::string text = Storage::GetItemJson(slot, std::nullopt).value_or(std::string());
        LogAnalytics("AnalyticProviderLocalStorage GetAllEvents() success loaded item, json: " + text);
        // The try sits inside the loop, so an unreadable slot costs that one event and the
        // remaining slots are still read.
        try {
            ParameterValue value = FromJson(nlohmann::json::parse(text));
            ParameterTable* table = value.As<ParameterTable>();
            // Text such as 5 or [1] is valid JSON but no table, so a parse that succeeds is not
            // enough.
            if (!table || table->Count() == 0) {
                Debugger::Error("AnalyticProviderLocalStorage GetAllEvents() hashtable is null or empty");
                continue;
            }
            events.push_back(std::move(*table));
            LogAnalytics("AnalyticProviderLocalStorage GetAllEvents() success loaded item");
        } catch (const std::exception& exception) {
            Debugger::Error(std::string("AnalyticProviderLocalStorage GetAllEvents() has thrown exception: ") +
                            exception.what());
        }
    }
    // Resets the count and leaves the slot texts in place until they are overwritten. After
    // clearing, the returned list is what the caller has to work with, as a second call finds no
    // events; without clearing, it reads the same slots again.
    if (clear) Storage::SetItemCount(0);
    LogAnalytics("AnalyticProviderLocalStorage GetAllEvents() done m_numPages: " + std::to_string(Storage::ItemCount()));
    return events;
}

}  // namespace ZRAnalytics::Analytics
