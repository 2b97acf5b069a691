/*
 * Answers questions about a scene by looking its handle up in the current World's scene table on
 * each call. Nothing is cached here, so a handle kept across an unload finds no data and falls
 * back to an empty name, index -1, false or zero roots.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace engine {
namespace {
const detail::SceneData* Data(int handle) { return detail::World::Current().scenes().Find(handle); }
}  // namespace

const std::string& Scene::name() const {
    // Static, so that the returned reference still refers to a living string after the call.
    static const std::string kNone;
    const auto* data = Data(m_handle);
    return data ? data->name : kNone;
}

int Scene::buildIndex() const {
    const auto* data = Data(m_handle);
    return data ? data->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const auto* data = Data(m_handle);
    return data && data->loaded;
}

int Scene::rootCount() const {
    const auto* data = Data(m_handle);
    if (!data) return 0;
    // The list can still hold destroyed roots; skipping them keeps this count equal to the size of
    // GetRootGameObjects().
    return static_cast<int>(std::count_if(data->roots.begin(), data->roots.end(),
                                          [](const Transform* root) { return root->IsAlive(); }));
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const auto* data = Data(m_handle))
        for (Transform* root : data->roots)
            if (root->IsAlive()) roots.push_back(root->gameObject());
    return roots;
}

}  // namespace engine
