#pragma once
// A timed shake of one virtual camera: silent until AddNoise, then the camera's configured noise
// gains for that long. The owner calls Update once per frame.

#include "platform/engine/Ref.h"
#include "platform/engine/cameras/VirtualCamera.h"

class CameraNoise {
public:
    // Keeps the camera's configured gains and silences it; a camera without noise stays untouched.
    explicit CameraNoise(engine::VirtualCamera& camera);

    void AddNoise(float seconds) noexcept { m_timer = seconds; }
    void Update(float deltaTime);

    [[nodiscard]] engine::VirtualCamera* Camera() const noexcept { return m_camera.Get(); }

private:
    void SetGains(float amplitude, float frequency);

    float m_timer = 0.0f;
    engine::Ref<engine::VirtualCamera> m_camera;
    float m_frequency = 0.0f;
    float m_amplitude = 0.0f;
};
