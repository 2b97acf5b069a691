#pragma once
// One of the game's own analytics events, built on the SDK's generic event and kept open in the
// analytics manager under a key: made, it opens the event; its slots are set on the open event;
// Close sends it. An event never closed is sent by the analytics session's flush. Without analytics
// nothing is opened or sent. The game's reporters share the values they stamp (level, stage, the
// seconds since an event opened) from here. Main thread only.

#include <cstdint>
#include <string>

namespace ZRAnalytics::Analytics {
class GenericEvent;
}

class AnalyticsObjectBase {
public:
    explicit AnalyticsObjectBase(std::string eventName);
    AnalyticsObjectBase(const AnalyticsObjectBase&) = delete;
    AnalyticsObjectBase& operator=(const AnalyticsObjectBase&) = delete;
    AnalyticsObjectBase(AnalyticsObjectBase&&) = default;
    AnalyticsObjectBase& operator=(AnalyticsObjectBase&&) = default;

    // The open event, its name set again; null without analytics.
    [[nodiscard]] ZRAnalytics::Analytics::GenericEvent* GetGenericEvent() const;
    void AddBoolParam(int index, bool value) const;
    void AddIntParam(int index, std::int32_t value) const;
    void AddStringParam(int index, std::string value) const;
    // Sends the event and forgets it.
    void Close() const;

    // The progress service's current level and stage index; 0 without one.
    [[nodiscard]] static int Level();
    [[nodiscard]] static int Stage();
    // The scaled game time now, to be stored when an event opens.
    [[nodiscard]] static float GameTime();
    // Whole seconds of scaled game time since startTime, truncated.
    [[nodiscard]] static std::int32_t ElapsedSeconds(float startTime);

private:
    int m_key = -1;
    std::string m_eventName;
};
