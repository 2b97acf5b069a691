#pragma once

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_loaded": loading has completed, with the boot count and whether remote settings arrived.
class GameLoadedSchema : public ClosedSchema {
public:
    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived);
};

}  // namespace ZRAnalytics::Analytics
