#pragma once

namespace ZRAnalytics::Analytics {

// Checks analytics parameters against the definitions the analytics server publishes.
class EventValidator {};

}  // namespace ZRAnalytics::Analytics
