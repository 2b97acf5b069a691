#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

// One stage's pip on the story top bar: its completed mark shows once the stage is done.
class TopBarPip : public engine::MonoBehaviour {
public:
    // Template setting.
    void SetCompletedPip(engine::GameObject* completed) noexcept { m_completedPip = completed; }

    void SetCompleted();
    void ResetState();
    [[nodiscard]] bool IsCompleted() const;

private:
    engine::Ref<engine::GameObject> m_completedPip;
};
