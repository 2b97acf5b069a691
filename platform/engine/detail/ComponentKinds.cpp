/*
 * Keeps one process-wide table from a component's exact runtime type to its kind, built on first
 * use.
 */
#include "platform/engine/detail/ComponentKinds.h"

namespace engine::detail {
namespace {
std::unordered_map<std::type_index, ComponentKind>& Kinds() {
    static std::unordered_map<std::type_index, ComponentKind> kinds;
    return kinds;
}
}  // namespace

// A type registered twice keeps its first kind, as emplace never overwrites.
void ComponentKinds::Register(std::type_index type, ComponentKind kind) { Kinds().emplace(type, kind); }

const ComponentKind* ComponentKinds::Find(const std::type_info& type) {
    const auto found = Kinds().find(type);
    return found == Kinds().end() ? nullptr : &found->second;
}

}  // namespace engine::detail
