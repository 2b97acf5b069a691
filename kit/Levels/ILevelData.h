#pragma once
// A level data source behind the level order. Every operation that takes a level number accepts
// numbers at or past GetLevelCount() and maps them into the list by the source's wrap rule; stage
// numbers are not wrapped. A stage outside its level, or any level of an empty list, is a caller
// error that the source rejects with ArgumentOutOfRangeException.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/Levels/FilterByClientId.h"
#include "kit/Levels/LevelCustomData.h"
#include "platform/engine/Event.h"
#include "platform/engine/records/Reflection.h"
#include "sdk/settings/HalvornLevel.h"

namespace ZRGameplay {

// How a source groups the backend records into levels.
enum class LevelOrderType : std::int32_t {
    LEVELS = 0,                         // one level per record; its one entry is the record's client id
    LEVELS_WITH_STAGES = 1,             // one level per record; one entry per stage id of the record
    LEVELS_WITH_CHUNKS = 2,             // consecutive records form one level whose one entry joins chunk names with ";"
    LEVELS_WITH_STAGE_WITH_CHUNKS = 3,  // defined; the backend source builds no level for it
    OVERRIDE = 4,                       // the backend source loads its records but builds no levels
};

class ILevelData {
public:
    using OrderType = LevelOrderType;

    virtual ~ILevelData() = default;

    [[nodiscard]] virtual std::vector<std::string> GetScenesInternal(int level, int stage) const = 0;
    // How many levels at the end of the list repeat once it is exhausted, as configured.
    [[nodiscard]] virtual int LoopedLevelBuffer() const = 0;
    // The number of scene entries (stages) of the level.
    [[nodiscard]] virtual int GetLevelSizeInternal(int level) const = 0;
    // The same for every level number that wraps onto the same list entry.
    [[nodiscard]] virtual std::string GetUniqueIdInternal(int level, int stage) const = 0;
    // A source may rebuild its list here.
    virtual void SetOrder(OrderType order) = 0;
    // The backend record of the level and stage.
    [[nodiscard]] virtual std::shared_ptr<const ZRFirebase::HalvornLevel> GetSeverLevelData(int level,
                                                                                            int stage) const = 0;
    [[nodiscard]] virtual int GetLevelCount() const = 0;
    // Removes every level that has an entry the predicate rejects.
    virtual void ApplyDataFilter(const FilterByClientId& filterFunc) = 0;
    // Removes every entry the predicate rejects, keeping the levels.
    virtual void ApplyStageFilter(const FilterByClientId& filterFunc) = 0;
    // Raised after the source has rebuilt its list.
    [[nodiscard]] virtual ZRCore::Event<>& LevelsUpdatedEvent() = 0;
    // The resource path of the level's custom data ("" for none), for sources that have one.
    [[nodiscard]] virtual std::string GetLevelCustomDataPath(int level) const = 0;

    // The level's custom data as a T (LevelCustomData.h).
    template <engine::Record T>
    [[nodiscard]] std::shared_ptr<T> GetLevelCustomData(int level) const {
        return LoadLevelCustomData<T>(GetLevelCustomDataPath(level));
    }
};

}  // namespace ZRGameplay
