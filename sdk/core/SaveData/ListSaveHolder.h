#pragma once
// The record a list is stored as in a bucket: its engine JSON is {"savedList": [...]}, the member
// named after the field.

#include <vector>

#include "platform/engine/records/Reflection.h"

namespace ZRCore::SaveData {

template <typename T>
struct ListSaveHolder {
    std::vector<T> savedList;
    ZR_FIELDS(savedList)
};

}  // namespace ZRCore::SaveData
