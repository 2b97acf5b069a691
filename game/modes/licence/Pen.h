#pragma once
// The marker pen dragged by hand: while the pointer is held it follows the pointer's movement
// along its own right and up axes, kept inside its clamps in local space.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/maths/MathTypes.h"

class Pen : public engine::MonoBehaviour {
public:
    // Template settings: the drag speed and how far the pen may go left, right, up and down.
    void SetMovement(float movementSpeed, float leftClamp, float rightClamp, float topClamp,
                     float bottomClamp) noexcept;

    void OnStartDrag();
    void OnEndDrag() noexcept { m_isDragging = false; }
    [[nodiscard]] bool IsDragging() const noexcept { return m_isDragging; }

protected:
    void Update() override;

private:
    // The pointer over the screen width, so that a drag moves the pen alike on every screen.
    [[nodiscard]] static engine::Vector3 PointerOnScreen();

    float m_movementSpeed = 30.0f;
    float m_leftClamp = 1.0f;
    float m_rightClamp = 1.0f;
    float m_topClamp = 1.0f;
    float m_bottomClamp = 1.0f;
    bool m_isDragging = false;
    engine::Vector3 m_lastMousePos{0.0f};
};
