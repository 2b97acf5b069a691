#pragma once
// A pool of road pieces: one copy of each road template, in a shuffled order. It never grows.
// TRoad is the component every road piece carries; GetElement asks for a kind of piece. Main
// thread only.

#include <vector>

#include "kit/Pools/CopyQueue.h"
#include "kit/Extensions/Shuffle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace ZRGameplay {

template <typename TRoad>
class RoadPool {
public:
    // Shuffles roadTemplates in place, then makes one copy of each in that order, inactive under
    // the default parent.
    RoadPool(std::vector<engine::TemplateRef>& roadTemplates, engine::Transform* defaultParent)
        : m_elements(defaultParent) {
        Shuffle(roadTemplates);
        for (const engine::TemplateRef& road : roadTemplates)
            if (TRoad* copy = m_elements.MakeCopy(road, false)) m_elements.Park(*copy);
    }

    template <typename T>
    [[nodiscard]] T* GetElement() {
        return GetElement<T>(nullptr, true);
    }

    // The oldest queued piece, under newParent (the default parent when null) and active. Null
    // when the pool is empty or that piece is no T; such a piece goes back to the end of the queue.
    template <typename T>
    [[nodiscard]] T* GetElement(engine::Transform* newParent, bool worldPositionStays) {
        TRoad* road = m_elements.Take();
        if (!road) return nullptr;
        T* piece = dynamic_cast<T*>(road);
        if (!piece) {
            m_elements.Park(*road);
            return nullptr;
        }
        m_elements.HandOut(*road, newParent, worldPositionStays);
        return piece;
    }

    // Takes a piece back, inactive under the default parent; a second return of a piece is ignored.
    void ReturnElement(TRoad* component) { m_elements.Return(component); }

    // Destroys the whole object of every queued piece.
    void Clear() { m_elements.Clear(); }

private:
    ZRGameCore::CopyQueue<TRoad> m_elements;
};

}  // namespace ZRGameplay
