#pragma once
// A drag-to-steer controller for test scenes: while the primary pointer is held, the body is
// pushed along the drag from where the press began (in viewport units, mapped onto the ground
// plane) and, when asked, turned to face its way. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

class InfinityControls : public engine::MonoBehaviour {
public:
    enum class Direction { NON_INVERT = 1, INVERT = -1 };

    static constexpr float MIN_DRAG = 1e-5f;

    // Scene data.
    void SetSpeed(float speed) noexcept { m_speed = speed; }
    void SetRotationLerp(float fraction) noexcept { m_rotationLerp = fraction; }
    void SetDirection(Direction direction) noexcept { m_direction = direction; }
    void SetSetLookAt(bool setLookAt) noexcept { m_setLookAt = setLookAt; }

    [[nodiscard]] engine::Vector3 GetMoveDirecrtion() const noexcept { return m_directionVec; }
    [[nodiscard]] float GetSpeed() const noexcept { return m_speed; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    [[nodiscard]] engine::Vector3 PointerInViewport() const;
    [[nodiscard]] float Sign() const noexcept { return static_cast<float>(static_cast<int>(m_direction)); }

    float m_speed = 10.0f;
    float m_rotationLerp = 0.5f;
    Direction m_direction = Direction::NON_INVERT;
    bool m_setLookAt = false;
    engine::Ref<engine::Rigidbody> m_body;
    engine::Vector3 m_initialMousePress{0.0f};
    engine::Vector3 m_directionVec{0.0f};
    engine::Ref<engine::Camera> m_camera;
};
