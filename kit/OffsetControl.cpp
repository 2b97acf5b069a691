/*
 * Begins the press at start if controllable and input is already down.
 */
#include "kit/OffsetControl.h"

#include "kit/TouchArea.h"

namespace ZRGameplay {

void OffsetControl::Start() {
    if (controllable() && TouchArea::IsInputDown()) BeginPress();
}

}  // namespace ZRGameplay
