/*
 * Owns the scenes and numbers them from 1 without reusing a handle, which leaves 0 for no active
 * scene. The constructor adds the keep-alive scene first, so it sits at index 0, where KeepAlive
 * expects it and Loaded skips it.
 */
#include "platform/engine/detail/SceneTable.h"

#include <algorithm>

namespace engine::detail {

SceneTable::SceneTable() { Add(kDontDestroyOnLoadName, -1); }

SceneData& SceneTable::Add(std::string name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = ++m_nextHandle;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->loaded = true;
    // Scenes are separate heap objects, so references to them outlast growth of the table.
    m_scenes.push_back(std::move(scene));
    return *m_scenes.back();
}

void SceneTable::Remove(int handle) {
    std::erase_if(m_scenes, [handle](const auto& scene) { return scene->handle == handle; });
    if (m_active == handle) {
        // The first remaining loaded scene takes over as the active one.
        const auto loaded = Loaded();
        m_active = loaded.empty() ? 0 : loaded.front()->handle;
    }
}

SceneData* SceneTable::Find(int handle) {
    for (auto& scene : m_scenes)
        if (scene->handle == handle) return scene.get();
    return nullptr;
}

SceneData* SceneTable::FindLoaded(const std::string& name) {
    for (SceneData* scene : Loaded())
        if (scene->name == name) return scene;
    return nullptr;
}

std::vector<SceneData*> SceneTable::Loaded() {
    std::vector<SceneData*> loaded;
    for (std::size_t i = 1; i < m_scenes.size(); ++i)
        if (m_scenes[i]->loaded) loaded.push_back(m_scenes[i].get());
    return loaded;
}

}  // namespace engine::detail
