/*
 * Keeps a flat list of borrowed element pointers and answers nearest-element queries by handing it
 * to CityElement::Nearest.
 */
#include "game/modes/citymap/ActiveTransforms.h"

#include <algorithm>

void ActiveTransforms::NewElement(CityElement* element) {
    if (element) m_activeElements.push_back(element);
}

void ActiveTransforms::ElementReturned(CityElement* element) {
    // Removes one entry per call and ignores an unknown element; one added twice must be returned
    // twice.
    const auto found = std::ranges::find(m_activeElements, element);
    if (found != m_activeElements.end()) m_activeElements.erase(found);
}

CityElement* ActiveTransforms::GetNearest(const engine::Vector3& position) const {
    return CityElement::Nearest(m_activeElements, position);
}

engine::Vector3 ActiveTransforms::GetNearestPosition(const engine::Vector3& position) const {
    const CityElement* nearest = GetNearest(position);
    // The zero vector can also be a real position; call GetNearest to tell an empty map apart.
    return nearest ? nearest->transform()->position() : engine::Vector3(0.0f);
}
