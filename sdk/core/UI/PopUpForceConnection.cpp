/*
 * Counts a timer down by each frame's time and looks at airplane mode whenever it runs out.
 */
#include "sdk/core/UI/PopUpForceConnection.h"

#include "platform/engine/Time.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRCore::UI {

void PopUpForceConnection::Update() {
    m_timer -= engine::Time::deltaTime();
    if (m_timer > 0.0f) return;
    m_timer = CHECK_TIME;
    const auto* core = Umbrella::Core();
    // Without a core the pop-up stays open until a later check.
    if (core && !core->IsAirplaneMode()) Close(true);
}

}  // namespace ZRCore::UI
