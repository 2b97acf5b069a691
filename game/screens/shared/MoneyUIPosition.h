#pragma once
// Where a screen's money counter stands, for the coins that fly to it: reported in the UI camera's
// viewport two frames after the screen starts, once its layout has settled.

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

class MoneyUIPosition {
public:
    // Run as a routine of the screen, whose rect the counter's local position is relative to.
    static engine::Routine Report(engine::Ref<engine::ui::RectTransform> screen, engine::Ref<engine::Transform> money);
};
