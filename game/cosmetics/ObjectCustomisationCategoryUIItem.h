/*
 * Declares a tab that goes through SetParts, Awake and Config in turn before it can be pressed
 * usefully. A press goes to TabClicked, which reports to the screen; the highlight changes only
 * through SetSelected and SetDeselected.
 */
#pragma once
// One tab of the cosmetics shop: shows its category's picture and label and selects the category
// when pressed. Main thread only.

#include <memory>
#include <string_view>

#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace ZRGameplay {

// Declared only, as the header needs just the name; the .cpp includes the full type.
class ObjectCustomisationScreen;

class ObjectCustomisationCategoryUIItem : public engine::MonoBehaviour {
public:
    // These texts are passed to the animator as state names, so they have to match its states
    // exactly.
    static constexpr std::string_view ANIM_SELECTED = "Selected";
    static constexpr std::string_view ANIM_NORMAL = "Normal";

    // Template data; the image and the text are optional.
    void SetParts(AnimatorHelper* animator, engine::ui::Image* displayImage, engine::ui::Text* displayText,
                  engine::ui::Button* button);

    // Calling it again replaces the screen and category and refreshes the picture and label.
    void Config(ObjectCustomisationScreen* screen, std::shared_ptr<ObjectCustomisationCategoryData> category);
    virtual void TabClicked();
    // Plays the animation only; it sends no event and does not deselect other tabs.
    virtual void SetSelected();
    virtual void SetDeselected();

    [[nodiscard]] const std::shared_ptr<ObjectCustomisationCategoryData>& categoryData() const noexcept {
        return m_categoryData;
    }
    [[nodiscard]] engine::ui::Button* button() const noexcept { return m_button.Get(); }

protected:
    void Awake() override;

private:
    void Play(std::string_view state) const;

    engine::Ref<AnimatorHelper> m_animator;
    engine::Ref<engine::ui::Image> m_displayImage;
    engine::Ref<engine::ui::Text> m_displayText;
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<ObjectCustomisationScreen> m_screen;
    // Shared, so the category outlives the raw pointer to it that TabClicked sends out.
    std::shared_ptr<ObjectCustomisationCategoryData> m_categoryData;
    ZRCore::Subscription m_clicked;
};

}  // namespace ZRGameplay
