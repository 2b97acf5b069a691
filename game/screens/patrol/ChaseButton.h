#pragma once
// A timed offer button: while shown, its fill runs down over the tuning's chase-button time and,
// if the player has not tapped it by then, the offer lapses: its time-out action runs and the
// button hides. Showing it again restarts the countdown. The countdown stands still while an ad
// shows, from the ad's start to its shown or failed event. The tap itself is the screen's binding.

#include <functional>
#include <vector>

#include "platform/engine/Event.h"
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
    void SetParts(engine::ui::Image* fill, engine::GameObject* bankRobberAssets,
                  engine::GameObject* speechBlurb = nullptr);

    // Keeps the time-out action and gives the button its plain look.
    void Config(Callback timerRanOut);
    // The robber look: the bank robber's decoration shows.
    void SetRobber(bool isRobber);
    [[nodiscard]] bool Robber() const noexcept { return m_robber; }
    [[nodiscard]] int PauseCounter() const noexcept { return m_pauseCounter; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Image> m_fill;
    engine::Ref<engine::GameObject> m_bankRobberAssets;
    engine::Ref<engine::GameObject> m_speechBlurb;
    bool m_robber = false;
    float m_timer = 0.0f;
    Callback m_callback;
    int m_pauseCounter = 0;
    std::vector<ZRCore::Subscription> m_adEvents;
};
