#pragma once
// The open event of the game's own analytics: a name set by the caller and five numbered slots of
// each value type (generic_int_0 .. generic_bool_4). Its join key is the name unless one is set.

#include <cstdint>
#include <string>

#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

class GenericEvent : public OpenSchema {
public:
    static constexpr int SLOT_COUNT = 5;

    // Stamps the progress service's current level and stage and the usage statistics' level
    // client id and attempt count.
    GenericEvent();
    // Stamps only the given level and stage.
    GenericEvent(int level, int stage);

    void SetEventName(std::string name);
    void SetUniqueKeyForJoin(std::string key) { m_uniqueKeyForJoin = std::move(key); }
    [[nodiscard]] std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    // An index outside 0 to 4 is reported and sets nothing.
    void SetStringParam(int index, std::string value);
    void SetIntParam(int index, std::int32_t value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    template <typename T>
    void SetParam(int index, T value);

    std::string m_uniqueKeyForJoin;
};

}  // namespace ZRAnalytics::Analytics
