#pragma once
// The objects of a legacy cache stream as the reader leaves them: each text, class object and
// array under its object id, with members and elements that hold primitives or refer to other
// objects by id. References are only followed when the graph is bound to the cache's classes.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/economy/Legacy/CacheShapes.h"

namespace ZRVorna {

struct ObjectReference {
    std::int32_t id = 0;
};

// Null, a 32- or 64-bit integer, a boolean, or another object.
using StreamValue = std::variant<std::monostate, std::int64_t, bool, ObjectReference>;

struct StreamObject {
    CacheShapeKind kind = CacheShapeKind::TEXT;
    std::string text;                                               // TEXT
    std::vector<std::pair<std::string_view, StreamValue>> members;  // classes, by their shape's member names
    std::vector<StreamValue> elements;                              // arrays
};

struct ObjectGraph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, StreamObject> objects;
};

}  // namespace ZRVorna
