/*
 * Sets the time scale to 0 at each Awake and to 1, whatever it was before, once the count is back
 * at 0.
 */
#include "sdk/core/UI/PauseTimeScale.h"

#include "platform/engine/Time.h"

namespace ZRCore::UI {

int PauseTimeScale::m_pauseCount = 0;

void PauseTimeScale::Awake() {
    ++m_pauseCount;
    engine::Time::SetTimeScale(0.0f);
}

void PauseTimeScale::OnDestroy() {
    --m_pauseCount;
    if (m_pauseCount <= 0) engine::Time::SetTimeScale(1.0f);
}

}  // namespace ZRCore::UI
