/*
 * Converts the target's world position to canvas coordinates and writes it to the element's local
 * position. Start places the element once even when following is off; after that Update moves it
 * only while m_follow is set.
 */
#include "game/indicators/UIFollowWorldSpaceObject.h"

#include "game/extensions/CanvasPositioningExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/services/UserInterface/ScreenManager.h"

void UIFollowWorldSpaceObject::Start() {
    // Only an existing screen stack lends its canvas; asking must not make one.
    if (!m_canvas && ZRUserInterface::ScreenManager::Exist())
        m_canvas = ZRUserInterface::ScreenManager::Instance()->GetCanvas();
    SetPosition();
}

void UIFollowWorldSpaceObject::Update() {
    if (m_follow) SetPosition();
}

void UIFollowWorldSpaceObject::SetPosition() {
    if (!m_followTarget || !m_canvas) return;
    engine::Vector3 position =
        CanvasPositioningExtensions::WorldToCanvasPosition(*m_canvas, m_followTarget->position());
    position.x += m_offset.x;
    position.y += m_offset.y;
    // Keeps the element in the canvas plane, whatever depth the conversion gave.
    position.z = 0.0f;
    transform()->SetLocalPosition(position);
}
