/*
 * Declares a component that is set up in two steps: SetParts supplies the widgets when the
 * template is built, and Config supplies the item once the shop has instantiated the button. From
 * then on UpdateButton can be called at any time to bring the display in line with the manager.
 * Pressing and refreshing are virtual, so a derived button can change them while keeping the
 * set-up.
 */
#pragma once
// One item button of the cosmetics shop: shows the item's state (equipped, equip, buy, watch a
// video, cannot afford, unavailable, progress reward) and equips, buys or starts the reward video
// when pressed. Refreshes on every money change and equip while enabled. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/ObjectCustomisation/ObjectCustomisationCategoryData.h"
#include "kit/ObjectCustomisation/ObjectCustomisationItemData.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace ZRGameplay {

class ObjectCustomisationUIItem : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // State names passed to the animator helper; they have to match the states of the controller
    // the template assigns. UpdateButton picks one of seven for the item's current state.
    static constexpr std::string_view ANIM_EQUIPPED = "Equipped";
    static constexpr std::string_view ANIM_EQUIP = "Equip";
    // Played once on a successful purchase, not chosen by UpdateButton.
    static constexpr std::string_view ANIM_PURCHASE = "Purchase";
    static constexpr std::string_view ANIM_UNAVAILABLE = "Unavailable";
    static constexpr std::string_view ANIM_PROGRESS_REWARD = "ProgressReward";
    static constexpr std::string_view ANIM_CANT_AFFORD = "CantAfford";
    static constexpr std::string_view ANIM_RV_LOCKED = "RVLocked";
    static constexpr std::string_view ANIM_HIGHLIGHTED_AVAILABLE = "HighlightedAvailable";
    // The roulette's two states: the hint passes over the candidates, the other marks the winner.
    static constexpr std::string_view ANIM_RANDOM_PICK_HINT = "RandomSelectionPickHint";
    static constexpr std::string_view ANIM_RANDOM_PICKED = "RandomSelectionPicked";

    // The widget pointers and the animator may be null: each is checked before use, and a missing
    // one only drops its part of the display.
    struct Parts {
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* lockedImage = nullptr;
        engine::ui::Text* lockedText = nullptr;
        engine::ui::Text* price = nullptr;
        engine::ui::Button* mainButton = nullptr;
        // Shown or hidden as a marker; its clicks are not subscribed to.
        engine::ui::Button* videoRewardButton = nullptr;
        AnimatorHelper* animator = nullptr;
        engine::TemplateRef vfx;
        engine::Transform* vfxParent = nullptr;
        std::string unlockTextKey;  // localisation key of the locked label
        std::string priceFormat;    // localisation key of the price format; empty: "$1,500"
    };

    // Template data.
    void SetParts(Parts parts);

    // Passing null clears the item, after which refreshes and presses do nothing. The old icon and
    // price stay on screen.
    virtual void Config(std::shared_ptr<ObjectCustomisationItemData> item);
    // Set-up again with the stored item.
    void Config();
    // Reads everything afresh from the manager and the item, so repeated calls are harmless apart
    // from replaying the animation.
    virtual void UpdateButton();
    virtual void OnButtonPressed();
    // The reward video was watched to the end.
    void AdSuccess();
    virtual void ShowVFX();
    // Both callbacks may be empty. Without an animator they run before the call returns, so
    // callers must be ready for that.
    void PlayRandomSelectionPickHint(Callback onComplete);
    void PlayRandomSelectionPicked(Callback onComplete);

    [[nodiscard]] AnimatorHelper* Animator() const noexcept { return m_animator.Get(); }
    // Null until Config has been given an item. The item is shared, not copied: the roulette
    // writes the price paid into it through this accessor.
    [[nodiscard]] const std::shared_ptr<ObjectCustomisationItemData>& CustomisationItemData() const noexcept {
        return m_customisationItemData;
    }
    [[nodiscard]] engine::ui::Button* MainButton() const noexcept { return m_mainButton.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Does not touch the stored item or the display parts, only the animator.
    void Play(std::string_view state, Callback onComplete = {}) const;
    [[nodiscard]] std::string PriceText() const;
    // Switches the part's whole object, children included, and ignores a null part.
    static void SetShown(engine::Component* part, bool shown);

    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<engine::ui::Image> m_lockedImage;
    std::string m_unlockTextKey;
    engine::Ref<engine::ui::Text> m_lockedText;
    engine::Ref<engine::ui::Text> m_price;
    engine::Ref<engine::ui::Button> m_mainButton;
    engine::Ref<engine::ui::Button> m_videoRewardButton;
    engine::Ref<AnimatorHelper> m_animator;
    engine::TemplateRef m_vfx;
    engine::Ref<engine::Transform> m_vfxParent;
    std::string m_priceFormat;
    std::shared_ptr<ObjectCustomisationItemData> m_customisationItemData;
    // Taken from the item in Config and used for the manager's unlock, afford and equipped checks.
    std::string m_clientId;
    std::shared_ptr<ObjectCustomisationCategoryData> m_upgradeCategory;

    // Held from Awake on, whereas the two below last only while the button is enabled.
    ZRCore::Subscription m_pressed;
    ZRCore::Subscription m_moneyValueChanged;
    ZRCore::Subscription m_itemEquipped;
};

}  // namespace ZRGameplay
