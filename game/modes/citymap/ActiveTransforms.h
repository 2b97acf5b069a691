#pragma once
// The elements that are on the city map in any of its managers, in the order they were added, so
// that a placement can keep clear of elements of every kind. Owned by the map's play mode; each
// manager reports what it puts on and takes off the map. Main thread only.

#include <vector>

#include "game/modes/citymap/CityElement.h"
#include "platform/engine/maths/MathTypes.h"

class ActiveTransforms {
public:
    // Registers itself with a CityMapManager, which then reports each element it adds and returns.
    template <typename Manager>
    void AddCityManager(Manager& manager) {
        manager.RegisterCallbacks([this](CityElement* element) { NewElement(element); },
                                  [this](CityElement* element) { ElementReturned(element); }, this);
    }

    void NewElement(CityElement* element);
    void ElementReturned(CityElement* element);

    // The nearest element (CityElement::Nearest); null when none is registered.
    [[nodiscard]] CityElement* GetNearest(const engine::Vector3& position) const;
    // The nearest element's position; the zero vector when none is registered.
    [[nodiscard]] engine::Vector3 GetNearestPosition(const engine::Vector3& position) const;
    [[nodiscard]] const std::vector<CityElement*>& Elements() const noexcept { return m_activeElements; }

private:
    std::vector<CityElement*> m_activeElements;
};
