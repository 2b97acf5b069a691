#pragma once

#include <memory>
#include <utility>

// One shared instance of a settings asset that T finds in the resources its own way
// (T::LoadAsset()). Null while no asset exists; each access then tries the load again.
template <typename T>
class ConfigAsset {
public:
    [[nodiscard]] static std::shared_ptr<T> Instance() {
        if (!s_instance) Load();
        return s_instance;
    }
    // Null makes the next access load again.
    static void SetInstance(std::shared_ptr<T> instance) noexcept { s_instance = std::move(instance); }
    static void Load() { s_instance = T::LoadAsset(); }

protected:
    ConfigAsset() = default;

private:
    static inline std::shared_ptr<T> s_instance;
};
