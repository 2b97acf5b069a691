#pragma once
// The badge on the start screen's upgrade button: shown whenever the button is shown while some
// cosmetic is affordable with money. It is checked a frame after each showing, once the shop's
// catalogue and the bank have settled. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class UpgradesNotification : public engine::MonoBehaviour {
public:
    // Template data.
    void SetNotification(engine::GameObject* notification) noexcept { m_notification = notification; }

protected:
    void OnEnable() override;

private:
    engine::Routine CheckNextFrame();

    engine::Ref<engine::GameObject> m_notification;
};
