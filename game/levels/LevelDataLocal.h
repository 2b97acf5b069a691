#pragma once
// The level source over the scene lists set on its scene object: the simple list (one scene per
// level) for the LEVELS order, the multi list (several scenes per level) for every other order.
// The lists wrap level numbers past their end into their last LoopedLevelBuffer() levels. It has
// no backend records and no filters. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/ILevelData.h"
#include "kit/Levels/MultiSceneListData.h"
#include "kit/Levels/SimpleSceneListData.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class LevelDataLocal : public engine::MonoBehaviour, public ZRGameplay::ILevelData {
public:
    static constexpr int MAX_LOOPED_LEVEL_BUFFER = 99999;

    // Scene settings. The buffer is kept within 0 to MAX_LOOPED_LEVEL_BUFFER.
    void SetLoopedLevelBuffer(int buffer);
    void SetSimpleList(std::shared_ptr<const ZRGameplay::SimpleSceneListData> list) { m_simpleList = std::move(list); }
    void SetMultiList(std::shared_ptr<const ZRGameplay::MultiSceneListData> list) { m_multiList = std::move(list); }

    // The start scene, the level's scenes as the order lays them out, then the final scene; names
    // that are empty are left out. Nothing for the orders this source does not lay out.
    [[nodiscard]] std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    [[nodiscard]] int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    [[nodiscard]] int GetLevelSizeInternal(int level) const override;
    // The level's scene (LEVELS) or the stage's scene (LEVELS_WITH_CHUNKS); empty for other orders.
    [[nodiscard]] std::string GetUniqueIdInternal(int level, int stage) const override;
    // Stores the order and lowers the buffer to the list's level count when it is larger.
    void SetOrder(OrderType order) override;
    // Scene lists hold no backend records: NotImplementedException for LEVELS and
    // LEVELS_WITH_CHUNKS; other orders log "unsupported order type" and answer null.
    [[nodiscard]] std::shared_ptr<const ZRFirebase::HalvornLevel> GetSeverLevelData(int level,
                                                                                    int stage) const override;
    [[nodiscard]] int GetLevelCount() const override;
    // Filters need the backend's records: each only logs.
    void ApplyDataFilter(const FilterByClientId& filterFunc) override;
    void ApplyStageFilter(const FilterByClientId& filterFunc) override;
    // Never raised: the lists do not change while the game runs.
    [[nodiscard]] ZRCore::Event<>& LevelsUpdatedEvent() override { return m_levelsUpdatedEvent; }
    [[nodiscard]] std::string GetLevelCustomDataPath(int level) const override;

private:
    [[nodiscard]] bool UsesSimpleList() const noexcept { return m_order == OrderType::LEVELS; }
    // The list's entry of the level; ArgumentOutOfRangeException without a list or an entry.
    [[nodiscard]] ZRGameplay::SimpleSceneListData::SceneData SimpleEntry(int level) const;
    [[nodiscard]] ZRGameplay::MultiSceneListData::SceneData MultiEntry(int level) const;

    ZRCore::Event<> m_levelsUpdatedEvent;
    int m_loopedLevelBuffer = 0;
    std::shared_ptr<const ZRGameplay::SimpleSceneListData> m_simpleList;
    std::shared_ptr<const ZRGameplay::MultiSceneListData> m_multiList;
    OrderType m_order = OrderType::LEVELS;
};
