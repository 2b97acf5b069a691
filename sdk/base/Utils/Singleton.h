#pragma once
// Singleton of a plain object: T derives from Singleton<T>, has a public parameterless
// constructor, and puts its one-time set-up in Init. Main thread only; creation takes no lock.

#include <memory>

namespace ZRCore::Utils {

template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Made and initialised on first use; Init runs once for each object made.
    [[nodiscard]] static T& Instance() {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            static_cast<Singleton&>(*s_instance).Init();
        }
        return *s_instance;
    }
    [[nodiscard]] static bool Exist() noexcept { return s_instance != nullptr; }
    // Calling it on Instance() forces the creation.
    void Touch() const noexcept {}

protected:
    Singleton() = default;
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace ZRCore::Utils
