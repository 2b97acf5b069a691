#pragma once
// The button that opens the settings pop-up on the gameplay canvas. It answers the button on its
// own object, when there is one, from when it wakes. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRUserInterface {

class SettingsButton : public engine::MonoBehaviour {
public:
    void OnPress();

protected:
    void Awake() override;

private:
    ZRCore::Subscription m_click;
};

}  // namespace ZRUserInterface
