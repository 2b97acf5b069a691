#pragma once
// Weak handle to an engine object: true while the object lives, false once it is destroyed
// (the engine's "destroyed object equals null"). Dereferencing a dead Ref throws
// MissingReferenceException, which the engine reports at the component boundary.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null converts like a pointer
    Ref(T* object)          // NOLINT(google-explicit-constructor): a live pointer converts like a pointer
        : m_object(object), m_life(object ? object->Life() : nullptr) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(other.Get()) {}

    [[nodiscard]] explicit operator bool() const noexcept { return m_object && m_life->alive; }
    // The object while it lives, else null.
    [[nodiscard]] T* Get() const noexcept { return *this ? m_object : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    T& Checked() const {
        if (!*this) {
            throw ZRCore::MissingReferenceException(
                m_object ? "The object has been destroyed but it is still being accessed."
                         : "The object reference is not set.");
        }
        return *m_object;
    }

    T* m_object = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

}  // namespace engine
