#pragma once

#include "platform/engine/MonoBehaviour.h"

// A trigger volume of the road set that knows whether the player's car is inside it.
class SlowSection : public engine::MonoBehaviour {
public:
    [[nodiscard]] bool ContainsPlayer() const noexcept { return m_containsPlayer; }

protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool m_containsPlayer = false;
};
