/*
 * Picks a screen's transition by matching the neighbour's class name against a list, falling back
 * to the generic one.
 */
#include "sdk/services/UserInterface/ScreenTransitions.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/TypeName.h"
#include "sdk/services/UserInterface/Screen.h"

namespace ZRUserInterface {

std::shared_ptr<const ScreenTransitionData> ScreenTransitions::GetTransitionTo(const Screen* screen) const {
    if (!screen) return m_genericTransition;
    const std::string typeName = engine::FullTypeName(typeid(*screen));
    // The name is that of the object's real class, so an entry for a base class does not match a
    // derived screen. A matching entry with a null transition answers null, not the generic one.
    const auto specific = std::ranges::find(m_specificTransitions, typeName, &SpecificTransition::screenTypeString);
    return specific == m_specificTransitions.end() ? m_genericTransition : specific->transition;
}

}  // namespace ZRUserInterface
