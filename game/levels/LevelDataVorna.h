#pragma once
// The level source over the backend: the level order document "LevelOrder" and the level document
// it names for each id, both under "Levels", grouped into levels by the order type. Level numbers
// past the end wrap into the last LoopedLevelBuffer() levels (ILevelData.h). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/ILevelData.h"
#include "platform/engine/Event.h"
#include "sdk/settings/HalvornLevel.h"

class LevelDataVorna : public ZRGameplay::ILevelData {
public:
    using Level = ZRFirebase::HalvornLevel;
    static constexpr const char* END_STAGE_TAG = "end_stage";

    // Takes the backend's repeatLastXLevels as it is now.
    LevelDataVorna();

    [[nodiscard]] std::vector<std::string> GetScenesInternal(int level, int stage) const override;
    [[nodiscard]] int LoopedLevelBuffer() const override { return m_loopedLevelBuffer; }
    [[nodiscard]] int GetLevelSizeInternal(int level) const override;
    [[nodiscard]] std::string GetUniqueIdInternal(int level, int stage) const override;
    // Stores the order and builds the levels.
    void SetOrder(OrderType order) override;
    [[nodiscard]] std::shared_ptr<const Level> GetSeverLevelData(int level, int stage) const override;
    // The same record as GetSeverLevelData.
    [[nodiscard]] std::shared_ptr<const Level> GetServerMetadata(int level, int stage) const;
    [[nodiscard]] int GetLevelCount() const override { return static_cast<int>(m_scenes.size()); }
    void ApplyDataFilter(const FilterByClientId& filterFunc) override;
    void ApplyStageFilter(const FilterByClientId& filterFunc) override;
    [[nodiscard]] ZRCore::Event<>& LevelsUpdatedEvent() override { return m_levelsUpdatedEvent; }
    // This source has no custom data: NotImplementedException.
    [[nodiscard]] std::string GetLevelCustomDataPath(int level) const override;

    // Builds the levels from the backend's order and raises LevelsUpdatedEvent; without an order
    // the list stays empty and nothing is raised.
    void GetLevels();
    // Builds the levels from the order that ships with the game, for when the backend's order
    // leaves no level.
    void UseShippedOrder();
    void SetStartEndChunk(std::string start, std::string end);
    // A failed fetch of the level documents: logged, the levels stay as they are.
    static void GetLevelsFailed(const std::string& error);
    // The list entry a level number wraps onto.
    [[nodiscard]] int LevelAdjuster(int level) const;

private:
    void BuildLevels(const std::vector<std::string>& orderedLevelIDs);
    void GetLevelsSuccess(const std::vector<std::shared_ptr<const Level>>& documents);
    void AddToLevel(int index, std::shared_ptr<const Level> record, std::vector<std::string> entries);
    [[nodiscard]] const std::vector<std::string>& Entries(int level) const;

    ZRCore::Event<> m_levelsUpdatedEvent;
    std::vector<std::vector<std::string>> m_scenes;  // per level, its stage entries
    std::string m_startChunk;
    std::string m_endChunk;
    int m_loopedLevelBuffer = 0;
    std::vector<std::vector<std::shared_ptr<const Level>>> m_levels;  // per level, its records
    OrderType m_order = OrderType::LEVELS;
};
