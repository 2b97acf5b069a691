#pragma once
// Keeps its UI element at the canvas position of a world object, seen by the main camera, plus a
// fixed offset: on its first frame and then every frame while following. Without a canvas of its
// own it takes the screen stack's canvas on its first frame.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

class UIFollowWorldSpaceObject : public engine::MonoBehaviour {
public:
    void SetTarget(engine::Transform* target) noexcept { m_followTarget = target; }
    void SetCanvas(engine::ui::Canvas* canvas) noexcept { m_canvas = canvas; }
    void SetFollow(bool follow) noexcept { m_follow = follow; }
    void SetOffset(const engine::Vector2& offset) noexcept { m_offset = offset; }
    // Does nothing without a target or a canvas.
    void SetPosition();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_followTarget;
    engine::Ref<engine::ui::Canvas> m_canvas;
    bool m_follow = true;
    engine::Vector2 m_offset{0.0f};
};
