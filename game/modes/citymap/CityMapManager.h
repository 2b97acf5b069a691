#pragma once
// Base of the city map's element managers: a pool of element copies that grows on demand, the
// elements on the map in the order they were added, random placement on the navigation mesh that
// keeps clear of the elements already there, and the nearest-element query. The shared registry
// (ActiveTransforms) hears of every element added and returned. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "game/modes/citymap/ActiveTransforms.h"
#include "game/modes/citymap/CityElement.h"
#include "game/modes/citymap/CityMapSettings.h"
#include "kit/Pools/Pool.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/navigation/NavMesh.h"
#include "sdk/base/Debugging/Debugger.h"

template <typename T>
class CityMapManager : public engine::MonoBehaviour {
public:
    using ElementCallback = std::function<void(CityElement*)>;

    static constexpr int DEFAULT_MAX_ITERATIONS = 1000;
    static constexpr const char* ITERATOR_MAXED_OUT = "iterator maxed out";

    // Scene setting: the element template. A manager of scene elements only has none.
    void SetPrefab(engine::TemplateRef prefab) { m_prefab = std::move(prefab); }
    // The retry bound is the product of the sampling area's sizes, each truncated first.
    void SetSettings(const CityMapSettings& settings) {
        m_settings = settings;
        m_maxIterations = static_cast<int>(settings.navMeshSize.x) * static_cast<int>(settings.navMeshSize.y);
    }
    void RegisterCallbacks(ElementCallback newElement, ElementCallback elementReturned,
                           ActiveTransforms* activeTransforms) {
        m_newElement = std::move(newElement);
        m_elementReturned = std::move(elementReturned);
        m_activeTransforms = activeTransforms;
    }

    [[nodiscard]] const std::vector<T*>& GetActiveElements() const noexcept { return m_activeElements; }
    [[nodiscard]] int GetNumActiveElements() const noexcept { return static_cast<int>(m_activeElements.size()); }
    [[nodiscard]] int MaxIterations() const noexcept { return m_maxIterations; }

    // A copy from the pool, active under the manager and on the map; null without a template.
    T* GetElement() {
        if (!m_prefab) {
            ZRCore::Debugging::Debugger::Error("A city map manager has no element template.", this);
            return nullptr;
        }
        T* element = ElementPool().GetElement(transform(), true);
        if (element) AddElement(element);
        return element;
    }
    // Puts a scene element on the map.
    void AddElement(T* element) {
        m_activeElements.push_back(element);
        if (m_newElement) m_newElement(element);
    }
    // Takes it off the map, inactive under the manager.
    void ReturnElement(T* element) {
        ElementPool().ReturnElement(element);
        std::erase(m_activeElements, element);
        if (m_elementReturned) m_elementReturned(element);
    }

    [[nodiscard]] T* GetNearestElement(const engine::Vector3& position) const {
        return CityElement::Nearest(m_activeElements, position);
    }

    // A uniform point of the sampling area, at height 0.
    [[nodiscard]] engine::Vector3 GetRandomPosition() const {
        const float r1 = ZRCore::Random::value();
        const float r2 = ZRCore::Random::value();
        return {(r1 - 0.5f) * m_settings.navMeshSize.x + m_settings.navMeshOffset.x, 0.0f,
                (r2 - 0.5f) * m_settings.navMeshSize.y + m_settings.navMeshOffset.y};
    }

    // A point on the border of the walkable area near a random point, so that elements stand
    // beside the roads. After MaxIterations() further failed tries it logs and answers false, with
    // the last query's point.
    bool GetPositionOnNavMesh(engine::Vector3& position) const {
        for (int attempt = 0; attempt <= m_maxIterations; ++attempt) {
            position = GetRandomPosition();
            engine::NavMeshHit hit;
            if (engine::NavMesh::FindClosestEdge(position, hit, engine::NavMesh::AllAreas)) {
                position = hit.position;
                return true;
            }
        }
        ZRCore::Debugging::Debugger::Error(ITERATOR_MAXED_OUT, this);
        return false;
    }

    // A point on the mesh outside the Size of the element nearest to it. Only the nearest element
    // is tested; the retries are bounded, and running out of them is logged.
    engine::Vector3 GetPositionAvoidingTransforms() {
        engine::Vector3 position;
        (void)GetPositionOnNavMesh(position);
        const CityElement* nearest = m_activeTransforms ? m_activeTransforms->GetNearest(position) : nullptr;
        int retries = 0;
        while (nearest && glm::distance(position, nearest->transform()->position()) < nearest->Size() &&
               retries < m_maxIterations) {
            ++retries;
            engine::Vector3 candidate;
            if (GetPositionOnNavMesh(candidate)) {
                position = candidate;
                nearest = m_activeTransforms->GetNearest(position);
            }
        }
        if (retries >= m_maxIterations && nearest &&
            glm::distance(position, nearest->transform()->position()) < nearest->Size())
            ZRCore::Debugging::Debugger::Error(ITERATOR_MAXED_OUT, this);
        return position;
    }

protected:
    [[nodiscard]] const CityMapSettings& Settings() const noexcept { return m_settings; }

private:
    // Made on first use, empty, growing on demand, under the manager.
    ZRGameCore::Pool<T>& ElementPool() {
        if (!m_pool) m_pool = std::make_unique<ZRGameCore::Pool<T>>(true, m_prefab, 0, transform());
        return *m_pool;
    }

    engine::TemplateRef m_prefab;
    std::unique_ptr<ZRGameCore::Pool<T>> m_pool;
    std::vector<T*> m_activeElements;
    ElementCallback m_newElement;
    ElementCallback m_elementReturned;
    ActiveTransforms* m_activeTransforms = nullptr;
    CityMapSettings m_settings;
    int m_maxIterations = DEFAULT_MAX_ITERATIONS;
};
