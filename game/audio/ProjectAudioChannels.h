#pragma once

#include <cstdint>

// The game's audio channels: indexes into the SDK audio's channel list, one per mixer group.
struct ProjectAudioChannels {
    enum class Channels : std::int32_t {
        CHANNEL_SFX = 2,
        CHANNEL_UI = 3,
        CHANNEL_EVENT = 4,
        CHANNEL_DRIVING = 5,
        CHANNEL_BACKGROUND = 6,
        CHANNEL_SFX2 = 7,
    };
};
