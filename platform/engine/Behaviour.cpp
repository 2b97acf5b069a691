#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/detail/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    detail::World::Current().EnabledChanged(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const noexcept { return m_enabled && gameObject()->activeInHierarchy(); }

}  // namespace engine
