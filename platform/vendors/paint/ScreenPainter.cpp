/*
 * While the pointer is held, each update lays its position on the showing textures under one
 * stroke id. Release or disabling drops the id, so the next held update draws a fresh one from the
 * counter all painters share.
 */
#include "platform/vendors/paint/ScreenPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/vendors/paint/PaintableTexture.h"

namespace vendors::paint {
namespace {

// Unique across painters, so two painters never extend each other's strokes.
int s_nextStrokeId = 1;

}  // namespace

void ScreenPainter::Update() {
    if (!engine::Input::GetMouseButton(0)) {
        m_strokeId = NO_STROKE;
        return;
    }
    if (m_strokeId == NO_STROKE) m_strokeId = s_nextStrokeId++;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    for (PaintableTexture* texture : engine::Object::FindObjectsOfType<PaintableTexture>())
        if (texture->IsShowing()) texture->Paint(m_strokeId, {pointer.x, pointer.y});
}

void ScreenPainter::OnDisable() { m_strokeId = NO_STROKE; }

}  // namespace vendors::paint
