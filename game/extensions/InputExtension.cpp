/*
 * Scales the pointer by screen width alone: on a 1000 by 2000 screen, (500, 1000) becomes (0.5,
 * 1).
 */
#include "game/extensions/InputExtension.h"

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

engine::Vector3 InputExtension::unescaledMousePosition() {
    const engine::Vector3 position = engine::Input::mousePosition();
    const auto width = static_cast<float>(engine::Screen::width());
    return {position.x / width, position.y / width, position.z};
}
