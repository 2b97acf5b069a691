#pragma once
// The record a dictionary is stored as in a bucket: its keys and its values at the same
// positions. The engine JSON is {"key": [...], "value": [...]}, the members named after the fields.

#include <vector>

#include "platform/engine/records/Reflection.h"

namespace ZRCore::SaveData {

template <typename K, typename V>
struct TemplateDictionary {
    std::vector<K> key;
    std::vector<V> value;
    ZR_FIELDS(key, value)
};

}  // namespace ZRCore::SaveData
