#pragma once
// Placed on a pop-up template to pause the game while the pop-up lives. Every live component counts,
// so time resumes only when the last of them is destroyed.

#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::UI {

class PauseTimeScale : public engine::MonoBehaviour {
public:
    [[nodiscard]] static int PauseCount() noexcept { return m_pauseCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int m_pauseCount;
};

}  // namespace ZRCore::UI
