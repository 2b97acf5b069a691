#pragma once
// The scene singleton through which the game asks what comes at a level number: the scenes of a
// level and stage, its stage count, backend record, unique id and scenario key, and the number of
// levels. It owns one level data source and forwards every question to it. It also keeps the
// game's two client-id filters and applies them again whenever the source rebuilds its list.
//
// TLevelData is the source it makes when it initialises (an ILevelData over the backend record
// type); a derived manager may make another in InstantiateLevelDataType. Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/Levels/FilterByClientId.h"
#include "kit/Levels/ILevelData.h"
#include "kit/SceneSingleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/Reflection.h"

namespace ZRGameplay {

template <typename TLevelData>
requires std::derived_from<TLevelData, ILevelData<typename TLevelData::Level>> && std::default_initializable<TLevelData>
class LevelOrderManager : public SceneSingleton<LevelOrderManager<TLevelData>> {
    using Base = SceneSingleton<LevelOrderManager<TLevelData>>;

public:
    using Level = typename TLevelData::Level;
    using LevelData = ILevelData<Level>;
    using OrderType = LevelOrderType;

    // The order as set on the scene object; the source takes it when the manager initialises.
    explicit LevelOrderManager(OrderType order = OrderType::LEVELS) noexcept : m_order(order) {}

    [[nodiscard]] std::vector<std::string> GetScenes(int level, int stage) const {
        return Source().GetScenesInternal(level, stage);
    }
    [[nodiscard]] int GetStageCount(int level) const { return Source().GetLevelSizeInternal(level); }
    // Names the list entry the level wraps onto.
    [[nodiscard]] std::string GetUniqueId(int level, int stage) const {
        return Source().GetUniqueIdInternal(level, stage);
    }
    [[nodiscard]] std::shared_ptr<const Level> GetServerLevelData(int level, int stage) const {
        return Source().GetSeverLevelData(level, stage);
    }
    [[nodiscard]] int GetlevelCount() const { return Source().GetLevelCount(); }
    [[nodiscard]] int LoopedLevelBuffer() const { return Source().LoopedLevelBuffer(); }
    template <engine::Record T>
    [[nodiscard]] std::shared_ptr<T> GetLevelCustomData(int level) const {
        return Source().template GetLevelCustomData<T>(level);
    }

    // The stage-0 record of every level, in order.
    [[nodiscard]] std::vector<std::shared_ptr<const Level>> GetAllLevels() const {
        std::vector<std::shared_ptr<const Level>> levels;
        const int count = GetlevelCount();
        levels.reserve(static_cast<std::size_t>(count));
        for (int level = 0; level < count; ++level) levels.push_back(GetServerLevelData(level, 0));
        return levels;
    }

    // "l{level}s{stage}" of the level number itself, not of the entry it wraps onto.
    [[nodiscard]] static std::string GetSenarioKey(int level, int stage) {
        return ZRCore::Format("l{0}s{1}", level, stage);
    }

    // Replace the stored filter and, once a source exists, apply it at once. Filters act on the
    // source's current list and are not undone; after a rebuild the last stored ones apply again.
    void SetLevelDataFilter(FilterByClientId filterFunc) {
        m_levelDataFilter = std::move(filterFunc);
        if (m_levelData && m_levelDataFilter) m_levelData->ApplyDataFilter(m_levelDataFilter);
    }
    void SetStageDataFilter(FilterByClientId filterFunc) {
        m_stageDataFilter = std::move(filterFunc);
        if (m_levelData && m_stageDataFilter) m_levelData->ApplyStageFilter(m_stageDataFilter);
    }

    [[nodiscard]] OrderType Order() const noexcept { return m_order; }

protected:
    // The source rebuilds inside SetOrder and reports it, so the list is ready, filtered, when
    // Init returns.
    void Init() override {
        m_levelData = InstantiateLevelDataType();
        m_levelsUpdated = m_levelData->LevelsUpdatedEvent().Subscribe([this] { OnLevelsUpdated(); });
        m_levelData->SetOrder(m_order);
    }

    void OnDestroy() override {
        m_levelsUpdated.Reset();
        Base::OnDestroy();
    }

    [[nodiscard]] virtual std::unique_ptr<LevelData> InstantiateLevelDataType() {
        return std::make_unique<TLevelData>();
    }

private:
    // Level filter first, then stage filter.
    void OnLevelsUpdated() {
        if (m_levelDataFilter) m_levelData->ApplyDataFilter(m_levelDataFilter);
        if (m_stageDataFilter) m_levelData->ApplyStageFilter(m_stageDataFilter);
    }

    [[nodiscard]] const LevelData& Source() const {
        if (!m_levelData)
            throw ZRCore::InvalidOperationException("The level order has no level source before it wakes.");
        return *m_levelData;
    }

    OrderType m_order;
    std::unique_ptr<LevelData> m_levelData;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;
    ZRCore::Subscription m_levelsUpdated;
};

}  // namespace ZRGameplay
