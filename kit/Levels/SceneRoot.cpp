/*
 * Fits a scene onto the chain kept by the scene handler: Awake reads the handler's direction and
 * position, moves the root, then reports the root's own end. The run-time points are turned by the
 * current rotation, so they change whenever the root turns.
 */
#include "kit/Levels/SceneRoot.h"

#include "kit/Levels/SceneHandler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
namespace {
// A zero direction faces the world's forward axis.
engine::Quaternion Facing(const engine::Vector3& direction) {
    if (direction == engine::VectorMath::Zero()) return engine::QuaternionMath::Identity();
    return engine::QuaternionMath::LookRotation(direction);
}
}  // namespace

engine::Vector3 SceneRoot::EndPoint() const { return transform()->rotation() * m_endPosition; }
engine::Vector3 SceneRoot::StartPoint() const { return transform()->rotation() * m_startPosition; }
engine::Vector3 SceneRoot::EndPointForward() const { return transform()->rotation() * m_endPointForward; }

engine::Vector3 SceneRoot::EndPointEditor() const { return transform()->position() + m_endPosition; }
void SceneRoot::SetEndPointEditor(const engine::Vector3& worldPoint) {
    m_endPosition = worldPoint - transform()->position();
}
engine::Vector3 SceneRoot::StartPointEditor() const { return transform()->position() + m_startPosition; }
void SceneRoot::SetStartPointEditor(const engine::Vector3& worldPoint) {
    m_startPosition = worldPoint - transform()->position();
}

void SceneRoot::Awake() {
    if (!SceneHandler::Exist()) return;
    SceneHandler& handler = *SceneHandler::Instance();
    // Turn before moving: StartPoint depends on the rotation, and an earlier move would use the
    // offset of the old one.
    if (handler.IsUsingOrientation()) transform()->SetRotation(Facing(handler.OrientationForNextRoot()));
    // With the next position at z 30 and a turned start offset of -5, the origin goes to 35 and
    // the start point lands on 30.
    transform()->SetPosition(handler.PositionForNextRoot() - StartPoint());
    // Last, because the handler works out the next position from this root's final transform.
    handler.RegisterRoot(*this);
}

}  // namespace ZRGameplay
