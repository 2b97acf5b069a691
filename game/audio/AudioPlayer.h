#pragma once

// The game's sound table over the SDK's sound catalogue. This declares what the game flow calls;
// the table and its sounds come with the game sounds, and until then there is nothing to set up.
class AudioPlayer {
public:
    AudioPlayer() = delete;

    // Once, when the game scene starts, before the first sound.
    static void Setup() {}
};
