#pragma once
// A sound button: shows one object while music is on and another while it is off, and turns
// music and sound effects together to the opposite of the music switch when pressed. Main thread
// only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

class SoundToggleWidget : public engine::MonoBehaviour {
public:
    // For the button.
    void OnMusicTooglePressed();

    // Scene data.
    void SetOn(engine::GameObject* on) { m_on = on; }
    void SetOff(engine::GameObject* off) { m_off = off; }

protected:
    void Start() override;

private:
    void UpdateVisuals() const;

    engine::Ref<engine::GameObject> m_on;
    engine::Ref<engine::GameObject> m_off;
};

}  // namespace ZRGameplay
