/*
 * Keeps the paint as a list of strokes and each stored state as a full copy of that list, in a
 * queue with the oldest at the front. Undo takes from the back, while UndoAll and the limit work
 * from the front.
 */
#include "platform/vendors/paint/PaintableTexture.h"

#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Renderer.h"

namespace vendors::paint {

void PaintableTexture::SetStateLimit(int limit) {
    if (limit < 1) {
        engine::Debug::LogError("PaintableTexture on '" + name() + "': the state limit must be at least 1, not " +
                                std::to_string(limit) + "; it stays " + std::to_string(m_stateLimit) + ".");
        return;
    }
    m_stateLimit = limit;
    DropStatesBeyondLimit();
}

void PaintableTexture::StoreState() {
    m_states.push_back(m_strokes);
    DropStatesBeyondLimit();
}

void PaintableTexture::Undo() {
    if (m_states.empty()) return;
    m_strokes = std::move(m_states.back());
    m_states.pop_back();
}

void PaintableTexture::UndoAll() {
    for (PaintableTexture* texture : engine::Object::FindObjectsOfType<PaintableTexture>(true)) {
        if (texture->m_states.empty()) continue;
        // The oldest state is taken before the queue is cleared. Textures with nothing stored were
        // skipped above and keep their paint.
        texture->m_strokes = std::move(texture->m_states.front());
        texture->m_states.clear();
    }
}

void PaintableTexture::Paint(int strokeId, const engine::Vector2& point) {
    // Only the last stroke is compared, so ids arriving as 1, 2, 1 make three strokes.
    if (m_strokes.empty() || m_strokes.back().id != strokeId) {
        m_strokes.push_back({strokeId, {point}});
        return;
    }
    auto& points = m_strokes.back().points;
    // A stroke is created with its first point, so back() has an element to read.
    if (points.back() != point) points.push_back(point);
}

bool PaintableTexture::IsShowing() const {
    const auto* renderer = GetComponent<engine::Renderer>();
    return gameObject()->activeInHierarchy() && (!renderer || renderer->enabled());
}

void PaintableTexture::DropStatesBeyondLimit() {
    // Past the limit the oldest state goes, so the most recent ones stay undoable.
    while (storedStateCount() > m_stateLimit) m_states.pop_front();
}

}  // namespace vendors::paint
