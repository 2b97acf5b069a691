/*
 * Answers level questions by passing them through Source(), which throws while no source exists,
 * so Init has to run before any query except the static GetSenarioKey. Init makes the source,
 * listens for its rebuilds and hands it the order. A rebuild comes back through OnLevelsUpdated,
 * which puts the stored filters on the new list.
 */
#include "kit/Levels/LevelOrderManager.h"

#include <cstddef>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRGameplay {

std::vector<std::string> LevelOrderManager::GetScenes(int level, int stage) const {
    return Source().GetScenesInternal(level, stage);
}

int LevelOrderManager::GetStageCount(int level) const { return Source().GetLevelSizeInternal(level); }

std::string LevelOrderManager::GetUniqueId(int level, int stage) const {
    return Source().GetUniqueIdInternal(level, stage);
}

std::shared_ptr<const LevelOrderManager::Level> LevelOrderManager::GetServerLevelData(int level, int stage) const {
    return Source().GetSeverLevelData(level, stage);
}

int LevelOrderManager::GetlevelCount() const { return Source().GetLevelCount(); }

int LevelOrderManager::LoopedLevelBuffer() const { return Source().LoopedLevelBuffer(); }

std::vector<std::shared_ptr<const LevelOrderManager::Level>> LevelOrderManager::GetAllLevels() const {
    std::vector<std::shared_ptr<const Level>> levels;
    const int count = GetlevelCount();
    levels.reserve(static_cast<std::size_t>(count));
    // The same wrap-free range 0 to count - 1 is asked at stage 0, so a count of 3 gives the
    // records of levels 0, 1 and 2.
    for (int level = 0; level < count; ++level) levels.push_back(GetServerLevelData(level, 0));
    return levels;
}

std::string LevelOrderManager::GetSenarioKey(int level, int stage) { return ZRCore::Format("l{0}s{1}", level, stage); }

void LevelOrderManager::SetLevelDataFilter(FilterByClientId filterFunc) {
    // Stored even without a source: a filter set before Init is applied at the first reported
    // rebuild. An empty function replaces the stored filter but leaves the current list as it is.
    m_levelDataFilter = std::move(filterFunc);
    if (m_levelData && m_levelDataFilter) m_levelData->ApplyDataFilter(m_levelDataFilter);
}

void LevelOrderManager::SetStageDataFilter(FilterByClientId filterFunc) {
    m_stageDataFilter = std::move(filterFunc);
    if (m_levelData && m_stageDataFilter) m_levelData->ApplyStageFilter(m_stageDataFilter);
}

void LevelOrderManager::Init() {
    m_levelData = InstantiateLevelDataType();
    if (!m_levelData) return;
    // Subscribe before SetOrder: the rebuild reported inside SetOrder would otherwise go unheard
    // and leave the list unfiltered.
    m_levelsUpdated = m_levelData->LevelsUpdatedEvent().Subscribe([this] { OnLevelsUpdated(); });
    m_levelData->SetOrder(m_order);
}

void LevelOrderManager::OnDestroy() {
    // The handler captures this, so the subscription ends before the base class tears the
    // singleton down.
    m_levelsUpdated.Reset();
    MonoSingleton::OnDestroy();
}

std::unique_ptr<ILevelData> LevelOrderManager::InstantiateLevelDataType() {
    ZRCore::Debugging::Debugger::Error("LevelOrderManager on '" + name() +
                                       "' makes no level source of its own; the game's level order makes one.");
    return nullptr;
}

// Level filter first, then stage filter.
void LevelOrderManager::OnLevelsUpdated() {
    // No null check is needed: the subscription that leads here is made only after Init has found
    // a source.
    if (m_levelDataFilter) m_levelData->ApplyDataFilter(m_levelDataFilter);
    if (m_stageDataFilter) m_levelData->ApplyStageFilter(m_stageDataFilter);
}

const ILevelData& LevelOrderManager::Source() const {
    if (!m_levelData) throw ZRCore::InvalidOperationException("The level order has no level source.");
    return *m_levelData;
}

}  // namespace ZRGameplay
