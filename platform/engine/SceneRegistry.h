#pragma once
// Scene content is code: each scene is a named builder function. The build list is the order of
// registration; a scene's build index is its place in it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneRegistry {
public:
    // Creates the scene's objects (with GameObject::Create, Instantiate...); they wake together
    // once the builder has returned.
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder and keeps its build index.
    static void Register(std::string name, Builder builder);
    [[nodiscard]] static const Builder* Find(std::string_view name);
    [[nodiscard]] static int BuildIndexOf(std::string_view name);
    [[nodiscard]] static const std::vector<std::string>& BuildList();
    static void Clear();
};

}  // namespace engine
