#pragma once
// The helicopter chase of a VIP level: a pre-made chase seen from the helicopter. Starting it plays
// the start timeline and shows the chase set; the start timeline's end signal plays the loop,
// during which the player fills the crosshair; the road block (PoliceChaseEnded) plays the end
// timeline, whose signal reports the suspect caught. The chase screen's continue completes the
// stage, so the play mode never completes itself. Destroying it turns the main camera back on.
// Main thread only.

#include "game/modes/Minigame.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
namespace timeline {
class PlayableDirector;
}
}  // namespace engine

class PoliceChase : public Minigame {
public:
    struct Parts {
        engine::GameObject* scene = nullptr;  // the chase set, shown at the start
        engine::timeline::PlayableDirector* startScene = nullptr;
        engine::timeline::PlayableDirector* loopScene = nullptr;
        engine::timeline::PlayableDirector* endScene = nullptr;
    };

    // Scene settings.
    void SetParts(const Parts& parts);

    void StartMinigame() override;
    // The start timeline's end signal.
    void StartEnded();
    // The end timeline's signal once the suspect has stopped.
    void SuspectCaught();

protected:
    void Awake() override;
    // The registration step, then the helicopter's sound and the start.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_scene;
    engine::Ref<engine::timeline::PlayableDirector> m_startScene;
    engine::Ref<engine::timeline::PlayableDirector> m_loopScene;
    engine::Ref<engine::timeline::PlayableDirector> m_endScene;
    engine::Ref<engine::Camera> m_mainCamera;
    ZRCore::Subscription m_policeChaseEnded;
};
