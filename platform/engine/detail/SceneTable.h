#pragma once
// The scenes that exist now: their names, build indexes and root objects in hierarchy order,
// the active scene, and the hidden scene that keeps objects across single loads.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    // While the whole scene is destroyed its roots stay listed, the destroyed ones dead, and leave
    // together at the end: one by one would cost the length of the list each.
    bool destroying = false;
    std::vector<Transform*> roots;
};

class SceneTable {
public:
    static constexpr const char* kDontDestroyOnLoadName = "DontDestroyOnLoad";

    SceneTable();

    SceneData& Add(std::string name, int buildIndex);
    void Remove(int handle);
    [[nodiscard]] SceneData* Find(int handle);
    [[nodiscard]] SceneData* FindLoaded(const std::string& name);
    // Loaded scenes the scene manager counts (the keep-alive scene is not one of them).
    [[nodiscard]] std::vector<SceneData*> Loaded();
    [[nodiscard]] SceneData& KeepAlive() { return *m_scenes.front(); }
    [[nodiscard]] int activeHandle() const noexcept { return m_active; }
    void SetActive(int handle) noexcept { m_active = handle; }

private:
    std::vector<std::unique_ptr<SceneData>> m_scenes;
    int m_nextHandle = 0;
    int m_active = 0;
};

}  // namespace engine::detail
