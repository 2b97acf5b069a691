#pragma once
// A level label, a next-level label and a progress image that follow the experience manager: each
// grant moves the image's fill toward the new progress in steps, every step a share of the
// distance left but at least a minimum step, and a level-up fills the bar before it starts again
// from the new level. Main thread only.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class ExperienceWidget : public engine::MonoBehaviour {
public:
    // Raised when the fill has reached its target.
    [[nodiscard]] ZRCore::Event<>& ProgressAnimationEnded() noexcept { return m_progressAnimationEnded; }

    // Scene data.
    void SetTexts(engine::ui::Text* levelText, engine::ui::Text* nextLevelText);
    void SetProgressImage(engine::ui::Image* progressImage) { m_progressImage = progressImage; }
    void SetAffixes(std::string prefix, std::string suffix);
    void SetAnimation(int valueInterpSpeed, float valueDelay, float stepValue) noexcept;
    void SetResetOnLevelUp(bool reset) noexcept { m_resetOnLevelUp = reset; }

protected:
    void Awake() override;

private:
    void Setup();
    void OnXPChanged(float value);
    engine::Routine Animate();
    void ShowFill() const;
    [[nodiscard]] std::string LevelLabel(int level) const;

    engine::Ref<engine::ui::Text> m_levelText;
    engine::Ref<engine::ui::Text> m_nextLevelText;
    engine::Ref<engine::ui::Image> m_progressImage;
    std::string m_suffix;
    std::string m_prefix;
    int m_valueInterpSpeed = 4;
    float m_valueDelay = 0.03f;
    float m_stepValue = 0.02f;
    bool m_resetOnLevelUp = true;
    bool m_leveledUp = false;
    float m_value = 0.0f;
    float m_followValue = 0.0f;
    ZRCore::Event<> m_progressAnimationEnded;
    ZRCore::Subscription m_levelUpSubscription;
    ZRCore::Subscription m_xpChangedSubscription;
};

}  // namespace ZRGameplay
