#include "sdk/analytics/AnalyticsManager.h"

namespace ZRAnalytics::Analytics {

void AnalyticsManager::FlushSession() {}

void AnalyticsManager::AddInstantEvent(std::unique_ptr<ClosedSchema> /*event*/) {}

void AnalyticsManager::AddOpenEvent(std::unique_ptr<OpenSchema> /*event*/) {}

void AnalyticsManager::AddOpenDebugEvent(std::unique_ptr<OpenSchema> /*event*/) {}

int AnalyticsManager::AddOpenEventWithKey(std::unique_ptr<OpenSchema> /*event*/) { return -1; }

int AnalyticsManager::AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> /*event*/) { return -1; }

}  // namespace ZRAnalytics::Analytics
