#pragma once
// The top of a scene that takes part in a scenario. When it wakes while a scene handler exists it
// turns to the direction in which the previous root ended (when the handler uses orientation),
// moves so that its start point lies on the previous root's end point, and registers with the
// handler. Without a handler it stays where it was authored.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

namespace ZRGameplay {

class SceneRoot : public engine::MonoBehaviour {
public:
    // The authored offsets and direction turned by the root's world rotation (still offsets from
    // its origin, not world points).
    [[nodiscard]] engine::Vector3 EndPoint() const;
    [[nodiscard]] engine::Vector3 StartPoint() const;
    [[nodiscard]] engine::Vector3 EndPointForward() const;

    // Authoring, in the root's own axes.
    void SetEndPoint(const engine::Vector3& offset) noexcept { m_endPosition = offset; }
    void SetStartPoint(const engine::Vector3& offset) noexcept { m_startPosition = offset; }
    void SetEndPointForward(const engine::Vector3& direction) noexcept { m_endPointForward = direction; }

    // Authoring in world points: the root's world position plus the raw offset, not turned by its
    // rotation; setting one stores the point minus the root's world position.
    [[nodiscard]] engine::Vector3 EndPointEditor() const;
    void SetEndPointEditor(const engine::Vector3& worldPoint);
    [[nodiscard]] engine::Vector3 StartPointEditor() const;
    void SetStartPointEditor(const engine::Vector3& worldPoint);
    // The raw direction.
    [[nodiscard]] const engine::Vector3& EndPointForwardEditor() const noexcept { return m_endPointForward; }
    void SetEndPointForwardEditor(const engine::Vector3& direction) noexcept { m_endPointForward = direction; }

protected:
    void Awake() override;

private:
    engine::Vector3 m_endPosition{0.0f};
    engine::Vector3 m_startPosition{0.0f};
    engine::Vector3 m_endPointForward{0.0f, 0.0f, 1.0f};
};

// Marks the objects of a scene's root hierarchy; no data, no behaviour.
class SceneRootHierarchy : public engine::MonoBehaviour {};

}  // namespace ZRGameplay
