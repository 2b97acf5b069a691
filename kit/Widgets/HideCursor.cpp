/*
 * Hides the cursor again on each update, not just once.
 */
#include "kit/Widgets/HideCursor.h"

#include "platform/engine/Cursor.h"

namespace ZRGameplay {

void HideCursor::Update() { engine::Cursor::SetVisible(false); }

}  // namespace ZRGameplay
