#pragma once
// An event as the analytics manager hands it to one provider. Every provider reads the same event
// in turn, and the event is dropped after the last of them: that one keeps the table by move, the
// others keep a copy. Reading stamps the send-time parameters once per provider, so that what a
// provider logs and what it keeps are the same table.

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

class SentEvent {
public:
    SentEvent(BaseSchema& event, bool isLastReader) noexcept : m_event(event), m_isLastReader(isLastReader) {}
    SentEvent(const SentEvent&) = delete;
    SentEvent& operator=(const SentEvent&) = delete;

    [[nodiscard]] BaseSchema& Event() const noexcept { return m_event; }
    // The validated table after the send-time parameters (GetDataDictionary).
    [[nodiscard]] const ParameterTable& Table();
    // The same table to keep; the last reader takes it out of the event, so Table() is not read after.
    [[nodiscard]] ParameterTable KeepTable();

private:
    BaseSchema& m_event;
    bool m_isLastReader;
    const ParameterTable* m_table = nullptr;
};

}  // namespace ZRAnalytics::Analytics
