#pragma once
// The taser's fire button with its first-use hint: the hint shows until the player first touches
// the screen, and once dismissed it never shows again. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class PanelTaser : public engine::MonoBehaviour {
public:
    // Template setting.
    void SetFtue(engine::GameObject* hint) noexcept { m_ftue = hint; }

    // Bound to the fire button.
    void Button_Shoot();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> m_ftue;
    bool m_ftueActive = false;
};
