/*
 * Shakes a camera by switching its noise gains between the configured values and zero, driven by a
 * countdown that AddNoise sets and Update runs down.
 */
#include "game/cameras/CameraNoise.h"

CameraNoise::CameraNoise(engine::VirtualCamera& camera) : m_camera(&camera) {
    // The gains must be read before SetGains below overwrites them with zero.
    if (const engine::NoiseSettings* noise = camera.noise()) {
        m_amplitude = noise->amplitudeGain;
        m_frequency = noise->frequencyGain;
    }
    SetGains(0.0f, 0.0f);
}

void CameraNoise::Update(float deltaTime) {
    // Tested before the subtraction: 0.5 seconds with steps of 0.25 shakes for two updates, and
    // the third silences.
    if (m_timer > 0.0f) {
        m_timer -= deltaTime;
        SetGains(m_amplitude, m_frequency);
        return;
    }
    SetGains(0.0f, 0.0f);
}

void CameraNoise::SetGains(float amplitude, float frequency) {
    engine::VirtualCamera* camera = m_camera.Get();
    engine::NoiseSettings* noise = camera ? camera->noise() : nullptr;
    if (!noise) return;
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
}
