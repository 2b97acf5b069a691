#pragma once
// The prize-key row of the level complete screen: the key slots, filled up to the keys held, and,
// when a car carrying a key was scanned in this level, the large key that flies into its slot. The
// key found is saved as the widget starts, so that the prize box can open at the screen's
// continuation however far the animation got. Hidden while the prize box is switched off. Main
// thread only.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AnimatorHelper;
class PrizeBoxKeyUIElement;

class PrizeBoxKeyWidget : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ANIM_KEY_REWARD_INTRO = "KeyReward-Intro";
    static constexpr std::string_view ANIM_KEY_REWARD_LOOP = "KeyReward-Loop";
    static constexpr std::string_view ANIM_KEY_REWARD_AWARD_KEY = "KeyReward-AwardKey";
    static constexpr std::string_view ANIM_KEY_REWARD_OUTRO = "KeyReward-Outro";
    // Seconds of game time.
    static constexpr float START_DELAY = 0.5f;
    static constexpr float ROW_SCALE_UP_TIME = 0.35f;

    struct Parts {
        // Left to right.
        std::vector<PrizeBoxKeyUIElement*> uiElements;
        engine::GameObject* uiElementParent = nullptr;
        AnimatorHelper* awardedKey = nullptr;
    };

    // Template data.
    void SetParts(const Parts& parts);

    // keyUnlocked: a key was found in this level. completeCallback, when set, runs when the row is
    // done.
    void ConfigWidget(bool keyUnlocked, Callback completeCallback);

    [[nodiscard]] int NumberOfKeys() const noexcept { return m_numberOfKeys; }

protected:
    // Configures the widget with the key of this level, if any.
    void Start() override;

private:
    // The award, step by step: the large key's award, the row's scale-up, the key in its slot and
    // the large key's outro.
    engine::Routine AwardKey();
    void ScaleUpRow();
    void KeyInItsSlot();
    void FinishAward();
    void PlayLoop();
    // The step as a callback that does nothing once the widget has gone.
    [[nodiscard]] std::function<void()> Then(void (PrizeBoxKeyWidget::*step)());
    void PlayAwardedKey(std::string_view state, std::function<void()> onFinished = {});
    void ShowRow();
    // Slots below the keys held are unlocked; the slot of a key still being awarded stays locked.
    void SetSlots() const;
    void Complete();

    std::vector<engine::Ref<PrizeBoxKeyUIElement>> m_uiElements;
    engine::Ref<engine::GameObject> m_uiElementParent;
    engine::Ref<AnimatorHelper> m_awardedKey;
    int m_numberOfKeys = 0;
    bool m_keyUnlocked = false;
    bool m_awarding = false;
    Callback m_callback;
};
