#pragma once
// The scene singleton through which the game asks what comes at a level number: the scenes of a
// level and stage, its stage count, backend record, unique id and scenario key, and the number of
// levels. It owns one level data source and forwards every question to it. It also keeps the
// game's two client-id filters and applies them again whenever the source rebuilds its list.
//
// The source is made once, when the manager initialises, by InstantiateLevelDataType: the game's
// manager derives from this one and makes its backend source there. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/FilterByClientId.h"
#include "kit/Levels/ILevelData.h"
#include "platform/engine/Event.h"
#include "platform/engine/records/Reflection.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/settings/HalvornLevel.h"

namespace ZRGameplay {

class LevelOrderManager : public ZRCore::Utils::MonoSingleton<LevelOrderManager> {
public:
    using OrderType = LevelOrderType;
    using Level = ZRFirebase::HalvornLevel;

    // The order as set on the scene object; the source takes it when the manager initialises.
    explicit LevelOrderManager(OrderType order = OrderType::LEVELS) noexcept : m_order(order) {}

    // Each query throws InvalidOperationException while the manager has no source (before it
    // initialises, or when none was made).
    [[nodiscard]] std::vector<std::string> GetScenes(int level, int stage) const;
    [[nodiscard]] int GetStageCount(int level) const;
    // Names the list entry the level wraps onto.
    [[nodiscard]] std::string GetUniqueId(int level, int stage) const;
    [[nodiscard]] std::shared_ptr<const Level> GetServerLevelData(int level, int stage) const;
    [[nodiscard]] int GetlevelCount() const;
    [[nodiscard]] int LoopedLevelBuffer() const;
    template <engine::Record T>
    [[nodiscard]] std::shared_ptr<T> GetLevelCustomData(int level) const {
        return Source().GetLevelCustomData<T>(level);
    }

    // The stage-0 record of every level, in order.
    [[nodiscard]] std::vector<std::shared_ptr<const Level>> GetAllLevels() const;

    // "l{level}s{stage}" of the level number itself, not of the entry it wraps onto.
    [[nodiscard]] static std::string GetSenarioKey(int level, int stage);

    // Replace the stored filter and, once a source exists, apply it at once. Filters act on the
    // source's current list and are not undone; after a rebuild the last stored ones apply again.
    void SetLevelDataFilter(FilterByClientId filterFunc);
    void SetStageDataFilter(FilterByClientId filterFunc);

    [[nodiscard]] OrderType Order() const noexcept { return m_order; }

protected:
    // The source rebuilds inside SetOrder and reports it, so the list is ready, filtered, when
    // Init returns.
    void Init() override;
    void OnDestroy() override;

    // The backend source lives with the game, so this manager makes none: it logs the error and
    // answers null, and the game's manager overrides it.
    [[nodiscard]] virtual std::unique_ptr<ILevelData> InstantiateLevelDataType();

private:
    void OnLevelsUpdated();
    [[nodiscard]] const ILevelData& Source() const;

    OrderType m_order;
    std::unique_ptr<ILevelData> m_levelData;
    FilterByClientId m_levelDataFilter;
    FilterByClientId m_stageDataFilter;
    ZRCore::Subscription m_levelsUpdated;
};

}  // namespace ZRGameplay
