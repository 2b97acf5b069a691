#pragma once
// Makes the affordable upgrade buttons among its children shake in a wave, one after another.
// Main thread only.

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class UpgradeButtonGroup : public engine::MonoBehaviour {
public:
    // Scene data: seconds between neighbouring buttons, and between beats of one button.
    void SetDelays(float waveButtonDelay, float waveDelay) noexcept;

protected:
    void Start() override;

private:
    float m_waveButtonDelay = 0.3f;
    float m_waveDelay = 2.5f;
};

}  // namespace ZRGameplay
