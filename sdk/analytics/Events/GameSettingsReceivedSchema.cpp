/*
 * Stores the loading time, a float in milliseconds, beside the boot count; both are handed on even
 * when 0.
 */
#include "sdk/analytics/Events/GameSettingsReceivedSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

GameSettingsReceivedSchema::GameSettingsReceivedSchema(float durationMs, int gameBootCount) {
    m_eventName = "game_settings_received";
    SetDictValue<P::GameSettingsDuration>(durationMs);
    SetDictValue<P::GameBootCount>(gameBootCount);
}

}  // namespace ZRAnalytics::Analytics
