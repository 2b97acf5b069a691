#pragma once
// The copies a pool keeps: a first-in-first-out queue of inactive copies parked under the pool's
// default parent, with their instance ids so that a copy is never queued twice (and so never
// handed out twice). Pool and RoadPool are built on it. A queued copy destroyed by other means
// (a scene unload) is skipped when its turn comes. Main thread only.

#include <deque>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace ZRGameCore {

template <typename T>
requires std::is_base_of_v<engine::Component, T>
class CopyQueue {
public:
    explicit CopyQueue(engine::Transform* defaultParent) : m_defaultParent(defaultParent) {}

    // A new copy of the template, named like it, under the default parent (with its world position
    // as worldPositionStays says). Null, logged, when there is no template or its root has no T.
    [[nodiscard]] T* MakeCopy(const engine::TemplateRef& original, bool worldPositionStays) const {
        if (!original) {
            engine::Debug::LogError("A pool cannot make a copy: it has no template.");
            return nullptr;
        }
        engine::GameObject* object = engine::Object::Instantiate(original);
        T* copy = object->GetComponent<T>();
        if (!copy) {
            engine::Debug::LogError("A pool cannot use a copy of '" + original->Path() +
                                    "': its root has no component of the pooled type.");
            engine::Object::Destroy(object);
            return nullptr;
        }
        object->SetName(original->Name());
        object->transform()->SetParent(m_defaultParent.Get(), worldPositionStays);
        return copy;
    }

    // Parks a copy: under the default parent keeping its world position, queued last, inactive.
    // A copy already queued is left as it is.
    void Park(T& copy) {
        if (!m_hashes.insert(copy.GetInstanceID()).second) return;
        copy.transform()->SetParent(m_defaultParent.Get(), true);
        m_elements.push_back({&copy, copy.GetInstanceID()});
        copy.gameObject()->SetActive(false);
    }

    // Takes back a copy from a caller: Park, after refusing (and logging) a null or destroyed one.
    void Return(T* copy) {
        if (!copy || !copy->IsAlive()) {
            engine::Debug::LogError("A pool cannot take back a copy that is null or destroyed.");
            return;
        }
        Park(*copy);
    }

    // The oldest living copy, out of the queue; null when none is left.
    [[nodiscard]] T* Take() {
        while (!m_elements.empty()) {
            const Entry entry = m_elements.front();
            m_elements.pop_front();
            m_hashes.erase(entry.id);
            if (T* copy = entry.copy.Get()) return copy;
        }
        return nullptr;
    }

    // Puts a copy under newParent (the default parent when null) and activates it.
    void HandOut(T& copy, engine::Transform* newParent, bool worldPositionStays) const {
        copy.transform()->SetParent(newParent ? newParent : m_defaultParent.Get(), worldPositionStays);
        copy.gameObject()->SetActive(true);
    }

    // Destroys the objects of every queued copy; copies handed out are not touched.
    void Clear() {
        for (const Entry& entry : m_elements)
            if (T* copy = entry.copy.Get()) engine::Object::Destroy(copy->gameObject());
        m_elements.clear();
        m_hashes.clear();
    }

private:
    struct Entry {
        engine::Ref<T> copy;
        int id = 0;  // kept apart: a destroyed copy can no longer tell its id
    };

    std::deque<Entry> m_elements;
    std::unordered_set<int> m_hashes;
    engine::Ref<engine::Transform> m_defaultParent;
};

}  // namespace ZRGameCore
