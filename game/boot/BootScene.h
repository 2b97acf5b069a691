#pragma once

#include <string_view>

// The boot scene "Boot", first in the build list: the SDK's start-up component with every interface
// component through which the game plugs into the SDK, the analytics upload provider and the
// local-notifications manager. The core-UI object (the core canvas and its interface) and the
// start-up component with its interface objects, the provider and the notifications manager survive
// the scene load; the loading settings go with the boot scene.
class BootScene {
public:
    static constexpr std::string_view NAME = "Boot";
    // The bank kind the launch sequence creates: the one over the market's currency ledger.
    static constexpr std::string_view BANK_TYPE = "ZRVorna.VornaBank";
    // The currency game rewards are paid in, the catalogue's coins.
    static constexpr std::string_view REWARD_CURRENCY = "coin";
    // The game's sound catalogue, which names its mixer.
    static constexpr std::string_view AUDIO_SOUND_LIST = "Audio/AudioSoundList";
    // The core canvas draws over the game's canvases.
    static constexpr int CORE_CANVAS_SORTING_ORDER = 100;

    BootScene() = delete;

    // Also registers the templates of the SDK's start-up screens, core pop-ups and widget pop-ups,
    // which the boot scene names. Registering again replaces the earlier builders.
    static void Register();
};
