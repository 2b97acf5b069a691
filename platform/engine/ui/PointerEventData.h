#pragma once
// What the event system tells pointer handlers, and the handler interfaces. Any component can
// implement them; an event reaches the enabled handlers on the object under the pointer, or on
// its nearest ancestor that has a handler for that event.

#include "platform/engine/maths/MathTypes.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = -1;     // the finger, or -1 for a click that no finger made (the Inspector's)
    Vector2 position;       // screen pixels, y up
    Vector2 pressPosition;  // where the pointer went down
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Sent to the object that received the pointer's down, wherever the pointer is lifted.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Sent when a pointer is lifted over the same click handler it went down on.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace engine::ui
