#pragma once
// A loaded scene, as a value handle. A handle to a scene that has been unloaded stays valid as a
// value but answers isLoaded() false and no objects.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    [[nodiscard]] bool IsValid() const noexcept { return m_handle != 0; }
    [[nodiscard]] int handle() const noexcept { return m_handle; }
    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] int buildIndex() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] int rootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) noexcept { return a.m_handle == b.m_handle; }

private:
    int m_handle = 0;
};

}  // namespace engine
