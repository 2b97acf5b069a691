#pragma once
// The device store of analytics events that could not be uploaded yet: one JSON object per slot
// of the local-storage bucket ("item_json" + slot index) and the count of slots written since the
// store was last read with clearing ("item_count"). The bucket reaches the preferences store with
// the other buckets, on pause, on quit and on request.
//
// Read back, whole numbers are 32-bit ints when they fit and 64-bit ints otherwise, and fractions
// 64-bit floats: a stored 64-bit float must not lose its precision on the way back. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

class AnalyticProviderLocalStorage {
public:
    void Initialise() {}
    // In order; a table that cannot be written leaves its slot empty.
    void SaveEvent(const ParameterTable& table);
    void SaveEvent(const std::vector<ParameterTable>& tables);
    // The same for a table already written as JSON; nothing stands for one that could not be.
    void SaveEventJson(std::optional<std::string> json);
    // Every readable stored event in slot order; clear resets the count, so the slots are written
    // again from the first.
    [[nodiscard]] std::vector<ParameterTable> GetAllEvents(bool clear);
    [[nodiscard]] std::vector<ParameterTable> GetAllEventsFromStorage(bool clear) { return GetAllEvents(clear); }

    // The compact JSON of a table, as the store keeps it; nothing when it cannot be written.
    [[nodiscard]] static std::optional<std::string> JsonOf(const ParameterTable& table);

private:
    static void SaveOne(std::optional<std::string> json);
    static void LogPageCount();
};

}  // namespace ZRAnalytics::Analytics
