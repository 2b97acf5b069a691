#pragma once
// The helicopter's camera rig: a virtual camera on an arm that keeps the chased car in view. Each
// frame until the road block is called the rig drifts after the car (and slowly circles it while
// the car is near the centre of the view), the camera turns back onto a car more than MAX_ANGLE
// off its forward by itself and is otherwise aimed by dragging, and a sphere cast along the
// camera's forward tells whether the car is in the crosshair. Time in the crosshair adds up, not
// necessarily at once, to fill it in m_lookAtDuration seconds; losing sight keeps the fill and only
// lets the zoom go back. A light haptic marks the first frame of each contact and every
// HAPTIC_TIME of it. Late in the frame the rig makes up for a car that moved backwards along z.
// Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/AnimationCurve.h"

namespace engine {
class VirtualCamera;
}

class CameraController : public engine::MonoBehaviour {
public:
    static constexpr float ZOOM_IN_TIME = 2.0f;
    static constexpr float ZOOM_IN_AMOUNT = 5.0f;
    static constexpr float ZOOM_IN_DECAY = 2.0f;
    static constexpr float ZOOM_START_FOV = 60.0f;
    static constexpr float ZOOM_END_FOV = 40.0f;
    static constexpr float HAPTIC_TIME = 0.5f;
    static constexpr float MAX_ANGLE = 20.0f;
    static constexpr float CAST_RADIUS = 1.0f;

    struct Arm {
        float length = 10.0f;
        engine::Vector3 pivot{0.0f};     // the arm's pivot in the rig
        engine::Vector3 rotation{0.0f};  // the camera's initial local rotation, in degrees
    };

    // Scene settings. SetArm places the camera on its arm at once.
    void SetCamera(engine::VirtualCamera* camera) noexcept { m_camera = camera; }
    void SetArm(const Arm& arm);
    void SetFollowTarget(engine::Transform* target) noexcept { m_followTarget = target; }
    void SetZoomCurve(engine::AnimationCurve curve) { m_zoomCurve = std::move(curve); }

    // A signal of the loop timeline: the loop has played to its end once.
    void LoopEnd() noexcept { m_loopEnd = true; }

    [[nodiscard]] float LookAtTime() const noexcept { return m_lookAtTime; }
    [[nodiscard]] bool Finished() const noexcept { return m_finished; }
    [[nodiscard]] bool LoopEnded() const noexcept { return m_loopEnd; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The camera's local rotation and its place on the arm, as the scene keeps them.
    void PlaceCamera();
    [[nodiscard]] float AngleToTarget(const engine::Transform& camera, const engine::Transform& target) const;
    void Follow(const engine::Transform& target, float angle);
    void Aim(engine::Transform& camera, const engine::Transform& target, float angle) const;
    void UpdateCrossHair(const engine::Transform& camera);
    void ZoomAndShake(engine::Transform& camera);

    engine::Ref<engine::VirtualCamera> m_camera;
    float m_armLength = 10.0f;
    engine::Vector3 m_cameraPosition{0.0f};
    engine::Vector3 m_cameraRotation{0.0f};
    engine::Ref<engine::Transform> m_followTarget;
    float m_followSpeed = 1.0f;
    float m_yawSpeed = 2.0f;
    float m_pitchSpeed = 2.0f;
    float m_idleRotateSpeed = 0.1f;
    float m_lookAtDuration = 5.0f;
    engine::AnimationCurve m_zoomCurve;
    float m_shakeAmount = 0.5f;
    float m_shakeSpeed = 0.1f;
    float m_lookAtTime = 0.0f;
    float m_zoomInTime = 0.0f;
    float m_hapticTime = HAPTIC_TIME;
    bool m_finished = false;
    bool m_loopEnd = false;
    engine::Vector3 m_vel{0.0f};
    engine::Vector3 m_previousPos{0.0f};
    ZRCore::Subscription m_policeChaseEnded;
    ZRCore::Subscription m_startPoliceChase;
};
