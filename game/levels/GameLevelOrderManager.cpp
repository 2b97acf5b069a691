/*
 * Creates the LevelDataVorna source, hands its ownership to the base and keeps a plain pointer
 * through which UseShippedOrder reaches it.
 */
#include "game/levels/GameLevelOrderManager.h"

#include "game/levels/LevelDataVorna.h"

void GameLevelOrderManager::UseShippedOrder() {
    if (m_source) m_source->UseShippedOrder();
}

std::unique_ptr<ZRGameplay::ILevelData> GameLevelOrderManager::InstantiateLevelDataType() {
    auto source = std::make_unique<LevelDataVorna>();
    m_source = source.get();
    return source;
}
