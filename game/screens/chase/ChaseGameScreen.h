#pragma once
// The highway chase's screen: the swipe hint, which goes for good at the first touch, and the
// escape feedback, shown when the suspect gets away.

#include "game/screens/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class ChaseGameScreen : public GameScreen {
public:
    // Template settings.
    void SetParts(engine::GameObject* escapedFeedback, engine::GameObject* swipeFTUE) noexcept;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_escapedFeedback;
    engine::Ref<engine::GameObject> m_swipeFTUE;
    ZRCore::Subscription m_minigameLose;
};
