#pragma once
// The account of the levels an autoplay run plays, one line each: the level's index and id, the
// play modes visited, the drivers scanned and judged, the money before and after, the ads shown
// and the simulated seconds it took. A level's line is printed once the level is completed and
// the next one is about to start, or when the run ends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/MinigameType.h"
#include "platform/engine/Event.h"

class LevelAccount {
public:
    // Counts from here on.
    LevelAccount();

    // Opens the level the game is on now; answers false, opening nothing, before the game has one.
    bool Open(float now);
    [[nodiscard]] bool IsOpen() const noexcept { return m_level.has_value(); }
    [[nodiscard]] bool Completed() const noexcept { return m_level && m_level->completed; }
    // Prints the open level's line, marked unfinished when it was not completed, and closes it.
    void Close(float now);
    void Visit(MinigameType type);

    [[nodiscard]] int CompletedLevels() const noexcept { return m_completedLevels; }

private:
    struct Level {
        int index = 0;
        std::string id;
        std::vector<MinigameType> playModes;
        int scanned = 0;
        int judged = 0;
        std::int64_t moneyBefore = 0;
        int adsShown = 0;
        float startedAt = 0.0f;
        bool completed = false;
    };

    std::optional<Level> m_level;
    int m_completedLevels = 0;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
