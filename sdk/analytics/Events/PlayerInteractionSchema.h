#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "player_interaction": the player used a control of a system (a switch, a reward choice).
class PlayerInteractionSchema : public ClosedSchema {
public:
    enum class InteractionAction : std::int32_t {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE,
    };

    PlayerInteractionSchema(const std::string& systemInteractedWith, InteractionAction action, int value);
    PlayerInteractionSchema(const std::string& systemInteractedWith, const std::string& action, int value);

    [[nodiscard]] static std::string ActionName(InteractionAction action);
};

}  // namespace ZRAnalytics::Analytics
