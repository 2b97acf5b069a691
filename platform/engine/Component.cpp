/*
 * Answers a component's transform, name and tag from its game object; m_gameObject starts null and
 * is dereferenced unchecked, so call these only once it is set.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Component::transform() const noexcept { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
void Component::SetName(std::string name) { m_gameObject->SetName(std::move(name)); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

}  // namespace engine
