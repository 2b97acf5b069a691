/*
 * Keeps the line's points and answers the box around them. Access by index goes through
 * HasPosition, which logs a bad index, so the vector is never read or written out of range.
 */
#include "platform/engine/render/LineRenderer.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Debug::LogError("LineRenderer on '" + name() + "': refused position count " + std::to_string(count));
        return;
    }
    // Points are kept from the start: going from 2 to 4 adds two zero points at the end, going
    // back drops them.
    m_positions.resize(static_cast<std::size_t>(count), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const {
    return HasPosition("GetPosition", index) ? m_positions[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (HasPosition("SetPosition", index)) m_positions[static_cast<std::size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
    // With no points there is nothing to enclose, so the base renderer's box is answered.
    if (m_positions.empty()) return Renderer::bounds();
    return Bounds::Enclosing(m_positions, [this](const Vector3& point) {
        return m_useWorldSpace ? point : transform()->TransformPoint(point);
    });
}

bool LineRenderer::HasPosition(const char* operation, int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Debug::LogError("LineRenderer." + std::string(operation) + " on '" + name() + "': index " + std::to_string(index) +
                    " is outside its " + std::to_string(positionCount()) + " points");
    return false;
}

}  // namespace engine
