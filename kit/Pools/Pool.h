#pragma once
// A pool of copies of one template, so that frequently spawned objects are deactivated and
// reparented instead of being made and destroyed each time. A fixed pool answers null once its
// copies are all handed out; a dynamic one makes a new copy then. Main thread only.

#include <utility>

#include "kit/Pools/CopyQueue.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace ZRGameCore {

// T is the component on the template's root that callers use.
template <typename T>
class Pool {
public:
    // Makes initialSize copies (none when it is 0 or less) under the default parent, inactive.
    Pool(bool dynamicSize, engine::TemplateRef prefab, int initialSize, engine::Transform* defaultParent)
        : m_elements(defaultParent), m_prefab(std::move(prefab)), m_dynamicSize(dynamicSize) {
        for (int made = 0; made < initialSize; ++made) {
            T* copy = m_elements.MakeCopy(m_prefab, false);
            if (!copy) break;  // every further copy would fail the same way
            m_elements.Park(*copy);
        }
    }

    // A copy under the default parent, keeping its world position; null when a fixed pool is empty.
    [[nodiscard]] T* GetElement() { return GetElement(nullptr, true); }

    // A copy under newParent (the default parent when null), active; null when a fixed pool is
    // empty. Callers check.
    [[nodiscard]] T* GetElement(engine::Transform* newParent, bool worldPositionStays) {
        T* copy = m_elements.Take();
        if (!copy && m_dynamicSize) copy = m_elements.MakeCopy(m_prefab, worldPositionStays);
        if (copy) m_elements.HandOut(*copy, newParent, worldPositionStays);
        return copy;
    }

    // Takes a copy back, inactive under the default parent; a second return of a copy is ignored.
    void ReturnElement(T* component) { m_elements.Return(component); }

    // Destroys every copy now in the pool; copies handed out are not touched.
    void Clear() { m_elements.Clear(); }

private:
    CopyQueue<T> m_elements;
    engine::TemplateRef m_prefab;
    bool m_dynamicSize;
};

}  // namespace ZRGameCore
