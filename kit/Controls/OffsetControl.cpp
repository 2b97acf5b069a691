#include "kit/Controls/OffsetControl.h"

#include "kit/Controls/TouchArea.h"

namespace ZRGameplay {

// A press already held sends no new DOWN, so it is begun here.
void OffsetControl::Start() {
    if (controllable() && TouchArea::IsInputDown()) BeginPress();
}

}  // namespace ZRGameplay
