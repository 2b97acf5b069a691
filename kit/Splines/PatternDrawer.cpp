/*
 * Makes one line through the line style for each position movement and sets its two ends from the
 * movement's values as they stand at that moment.
 */
#include "kit/Splines/PatternDrawer.h"

#include "kit/Splines/PatternMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/LineRenderer.h"

namespace ZRGameplay {

void PatternDrawer::Start() {
    for (const PatternMovement* movement : GetComponents<PatternMovement>()) {
        if (movement->PatternType() != PatternMovement::TYPE::POSITION) continue;
        if (engine::LineRenderer* line = m_line.CreateLine(*transform()))
            line->SetPositions({movement->Initial(), movement->End()});
    }
}

}  // namespace ZRGameplay
