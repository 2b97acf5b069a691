/*
 * Keeps scene names and their builders in two parallel vectors, where a name's position is its
 * build index and also finds its builder. Lookups search the names in order, and both vectors must
 * always grow or be cleared together.
 */
#include "platform/engine/SceneRegistry.h"

#include <algorithm>

namespace engine {
namespace {
struct Registry {
    std::vector<std::string> names;
    std::vector<SceneRegistry::Builder> builders;
};

Registry& Scenes() {
    static Registry registry;
    return registry;
}
}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) {
    auto& scenes = Scenes();
    const int index = BuildIndexOf(name);
    if (index >= 0) {
        scenes.builders[static_cast<std::size_t>(index)] = std::move(builder);
        return;
    }
    scenes.names.push_back(std::move(name));
    scenes.builders.push_back(std::move(builder));
}

const SceneRegistry::Builder* SceneRegistry::Find(std::string_view name) {
    const int index = BuildIndexOf(name);
    // Points into the vector, so use it at once: registering a new name may move the builders, and
    // Clear destroys them.
    return index < 0 ? nullptr : &Scenes().builders[static_cast<std::size_t>(index)];
}

int SceneRegistry::BuildIndexOf(std::string_view name) {
    const auto& names = Scenes().names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::vector<std::string>& SceneRegistry::BuildList() { return Scenes().names; }

void SceneRegistry::Clear() { Scenes() = Registry{}; }

}  // namespace engine
