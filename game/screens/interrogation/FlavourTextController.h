#pragma once
// The feedback widget: after every decision of the patrol, the interrogation and the chase, and
// after a ram, it shows what the handed-over driver says and a good, neutral or bad emoji and
// colour for how well the decision fitted the driver. The licence check has feedback of its own.

#include <memory>
#include <string>
#include <string_view>

#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "game/flavour/FlavourTextManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class AnimatorHelper;

class FlavourTextController : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_FEEDBACKTEXT_INTRO = "FeedbackText-Intro";

    // The look of one category.
    struct Look {
        std::shared_ptr<engine::Sprite> emoji;
        engine::Color colour;
    };

    // Template values.
    void SetParts(engine::ui::Text* text, AnimatorHelper* animHelper, engine::ui::Image* emoji) noexcept;
    void SetLooks(Look good, Look neutral, Look bad);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerChoice(PlayerChoice choice, MinigameType type);
    void OnFinishedRam();
    void Show(const std::string& text, FlavourTextManager::Category category);

    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<AnimatorHelper> m_animHelper;
    engine::Ref<engine::ui::Image> m_emoji;
    Look m_good;
    Look m_neutral;
    Look m_bad;
    ZRCore::Subscription m_playerChoice;
    ZRCore::Subscription m_finishedRam;
};
