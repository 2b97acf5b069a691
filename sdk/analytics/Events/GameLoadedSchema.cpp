/*
 * Stores the boot count and the settings flag as given; false is handed on rather than left out.
 */
#include "sdk/analytics/Events/GameLoadedSchema.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

GameLoadedSchema::GameLoadedSchema(int gameBootCount, bool gameSettingsReceived) {
    m_eventName = "game_loaded";
    SetDictValue<P::GameBootCount>(gameBootCount);
    SetDictValue<P::GameSettingsReceived>(gameSettingsReceived);
}

}  // namespace ZRAnalytics::Analytics
