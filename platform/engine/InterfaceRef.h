#pragma once
// A weak handle to an object seen through one of its interfaces.

#include <memory>

#include "platform/engine/Object.h"

namespace engine {

// An interface pointer that turns null once the engine object behind it is destroyed. A target
// that is no engine object is owned by the caller and counts as alive.
template <typename Interface>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(Interface* target)  // NOLINT(google-explicit-constructor): converts like a pointer
        : m_target(target), m_life(LifeOf(target)) {}

    [[nodiscard]] Interface* Get() const noexcept {
        return m_target && (!m_life || m_life->alive) ? m_target : nullptr;
    }

private:
    [[nodiscard]] static std::shared_ptr<ObjectLife> LifeOf(Interface* target) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object->Life() : nullptr;
    }

    Interface* m_target = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

}  // namespace engine
