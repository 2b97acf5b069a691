#pragma once
// A timed offer button: while shown, its fill runs down over the tuning's chase-button time and,
// if the player has not tapped it by then, the offer lapses: its time-out action runs and the
// button hides. Showing it again restarts the countdown. The tap itself is the screen's binding.

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Image;
}

class ChaseButton : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // Template settings.
    void SetParts(engine::ui::Image* fill, engine::GameObject* bankRobberAssets);

    // Keeps the time-out action and gives the button its plain look.
    void Config(Callback timerRanOut);
    // The robber look: the bank robber's decoration shows.
    void SetRobber(bool isRobber);
    [[nodiscard]] bool Robber() const noexcept { return m_robber; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Image> m_fill;
    engine::Ref<engine::GameObject> m_bankRobberAssets;
    bool m_robber = false;
    float m_timer = 0.0f;
    Callback m_callback;
};
