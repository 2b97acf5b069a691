/*
 * Turns pointer movement into pen movement: each held frame, Update compares the pointer with the
 * stored position, shifts the pen, then clamps it in local space.
 */
#include "game/modes/licence/Pen.h"

#include "game/facade/ZRInput.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

void Pen::SetMovement(float movementSpeed, float leftClamp, float rightClamp, float topClamp,
                      float bottomClamp) noexcept {
    m_movementSpeed = movementSpeed;
    m_leftClamp = leftClamp;
    m_rightClamp = rightClamp;
    m_topClamp = topClamp;
    m_bottomClamp = bottomClamp;
}

engine::Vector3 Pen::PointerOnScreen() {
    const float width = static_cast<float>(engine::Screen::width());
    // Both axes are divided by the width, which keeps their proportions: 540 pixels on a 1080 wide
    // screen give 0.5.
    return width > 0.0f ? engine::Input::mousePosition() / width : engine::Vector3(0.0f);
}

void Pen::OnStartDrag() {
    m_isDragging = true;
    m_lastMousePos = PointerOnScreen();
}

void Pen::Update() {
    if (!ZRInput::GetMouseButton(0)) {
        OnEndDrag();
        return;
    }
    // The first held frame only records the pointer; otherwise the pen would jump by the distance
    // since the last drag.
    if (!m_isDragging) {
        OnStartDrag();
        return;
    }
    const engine::Vector3 pointer = PointerOnScreen();
    const engine::Vector3 delta = (pointer - m_lastMousePos) * m_movementSpeed * engine::Time::fixedDeltaTime();
    m_lastMousePos = pointer;
    engine::Transform* pen = transform();
    pen->SetPosition(pen->position() + pen->right() * delta.x + pen->up() * delta.y);
    engine::Vector3 local = pen->localPosition();
    // The left limit is a distance, negated here: 1 allows x down to -1.
    local.x = engine::Mathf::Clamp(local.x, -m_leftClamp, m_rightClamp);
    local.y = engine::Mathf::Clamp(local.y, m_bottomClamp, m_topClamp);
    pen->SetLocalPosition(local);
}
