#pragma once

#include <string>

namespace ZRAnalytics::Analytics {

// The "player_interaction" event of a switch the player turned: the switch's system, TOGGLED, and
// 1 when it is now on, 0 when off. Nothing is sent before the facade has its analytics part.
class PlayerInteractionReport {
public:
    PlayerInteractionReport() = delete;
    static void SendToggled(const std::string& systemInteractedWith, bool enabled);
};

}  // namespace ZRAnalytics::Analytics
