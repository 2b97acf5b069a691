#pragma once

#include <memory>

#include "kit/Levels/LevelOrderManager.h"

class LevelDataVorna;

// The game's level order: its source is the backend level order (LevelDataVorna). Main thread only.
class GameLevelOrderManager : public ZRGameplay::LevelOrderManager {
public:
    using LevelOrderManager::LevelOrderManager;

    // Rebuilds the source from the order that ships with the game, for when the backend's order
    // leaves no level; the stored filters apply again. Does nothing before the manager initialises.
    void UseShippedOrder();

protected:
    [[nodiscard]] std::unique_ptr<ZRGameplay::ILevelData> InstantiateLevelDataType() override;

private:
    LevelDataVorna* m_source = nullptr;  // owned by the base
};
