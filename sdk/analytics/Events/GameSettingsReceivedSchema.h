#pragma once

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_settings_received": remote settings arrived, after durationMs of loading (pauses left out).
class GameSettingsReceivedSchema : public ClosedSchema {
public:
    GameSettingsReceivedSchema(float durationMs, int gameBootCount);
};

}  // namespace ZRAnalytics::Analytics
