#pragma once
// Destroys its own object a set time after it was created, or after its first frame.

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameplay {

class KillMePlease : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetOnAwake(bool onAwake) noexcept { m_onAwake = onAwake; }
    void SetKillTime(float seconds) noexcept { m_killTime = seconds; }

protected:
    void Awake() override;
    void Start() override;

private:
    void DestroyLater();

    bool m_onAwake = true;
    float m_killTime = 0.0f;  // scaled seconds
};

}  // namespace ZRGameplay
