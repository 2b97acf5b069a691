#pragma once
// What a template binds to a button: the action runs on every click for as long as the button's
// object lives, so screens need not keep their buttons' subscriptions themselves. Main thread only.

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

class ClickAction : public engine::MonoBehaviour {
public:
    // Adds a click action beside the button; its earlier bindings stay.
    static void Bind(engine::ui::Button& button, std::function<void()> action);
    // The same for an operation of the screen that owns the button; a click after the screen has
    // gone does nothing.
    template <typename Owner>
    static void Bind(engine::ui::Button& button, Owner& owner, void (Owner::*operation)()) {
        Bind(button, [target = engine::Ref<Owner>(&owner), operation] {
            if (Owner* live = target.Get()) (live->*operation)();
        });
    }

private:
    ZRCore::Subscription m_click;
};
