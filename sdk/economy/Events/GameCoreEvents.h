#pragma once
// The game core's publish and subscribe hub: stage and level progress, level generation, bank
// balances and the coin counter's visibility.
//
// Each event is raised synchronously on the raiser's thread, in subscription order; a handler that
// throws stops the rest and the exception reaches the raiser.

#include <cstdint>
#include <string>

#include "platform/engine/Event.h"

namespace ZRGameCore::Events {

class GameCoreEvents {
public:
    GameCoreEvents() = delete;

    // The coin counter of the currency (id) shows (true) or hides.
    [[nodiscard]] static ZRCore::Event<const std::string&, bool>& BankVisibilityToggleEvent();
    [[nodiscard]] static ZRCore::Event<>& GameStageStarted();
    [[nodiscard]] static ZRCore::Event<>& GameStageCompleted();
    [[nodiscard]] static ZRCore::Event<>& GameStageFailed();
    // The last stage of a level completed; the level index has already moved on to the next level.
    [[nodiscard]] static ZRCore::Event<>& LevelCompleted();
    [[nodiscard]] static ZRCore::Event<>& LevelGeneratedEvent();
    // A balance changed: the new total, the currency id and the difference.
    [[nodiscard]] static ZRCore::Event<std::int64_t, const std::string&, std::int64_t>& MoneyValueChanged();

    static void SendLevelGeneratedEvent();
};

}  // namespace ZRGameCore::Events
