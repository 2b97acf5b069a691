/*
 * Keeps the requested visibility in one process-wide flag, true until first changed.
 */
#include "platform/engine/Cursor.h"

namespace engine {

namespace {
bool s_visible = true;
}  // namespace

bool Cursor::visible() noexcept { return s_visible; }
void Cursor::SetVisible(bool visible) noexcept { s_visible = visible; }

}  // namespace engine
