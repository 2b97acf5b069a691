/*
 * Fetches the event's table on the first call of either method and keeps a pointer, so the
 * send-time stamping runs once.
 */
#include "sdk/analytics/SentEvent.h"

namespace ZRAnalytics::Analytics {

const ParameterTable& SentEvent::Table() {
    if (!m_table) m_table = &m_event.GetDataDictionary();
    return *m_table;
}

ParameterTable SentEvent::KeepTable() {
    const ParameterTable& table = Table();
    return m_isLastReader ? m_event.TakeDataDictionary() : table;
}

}  // namespace ZRAnalytics::Analytics
