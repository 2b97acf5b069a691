#pragma once
// One closed chest of the prize-box pop-up. A tap spends a key and reveals the next prize of the
// pop-up: money, shown as its amount, or a cosmetic item, shown as its picture and awarded at once.
// Main thread only.

#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class AnimatorHelper;

namespace ZRGameplay {

class PopUpPrizeBox;

class PrizeBoxCell : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_PRIZECHESTCELL_IDLESHAKE = "PrizeChestCell-IdleShake";
    static constexpr std::string_view ANIM_PRIZECHESTCELL_CHESTOPEN = "PrizeChestCell-ChestOpen";
    static constexpr std::string_view ANIM_PRIZECHESTCELL_DEFAULT = "PrizeChestCell-Default";
    static constexpr std::string_view ANIM_PRIZECHESTCELL_TOPPRIZEOPEN = "PrizeChestCell-TopPrizeOpen";
    // The value of a chest that held a cosmetic item.
    static constexpr int COSMETIC_PRIZE = -1;

    void Config(PopUpPrizeBox* parent);
    // Bound to the chest's button.
    void OnPress();
    // Shakes a closed chest.
    void Wiggle();

    [[nodiscard]] bool IsOpen() const noexcept { return m_isOpen; }
    [[nodiscard]] int PrizeValue() const noexcept { return m_prizeValue; }

    // Template parts.
    void SetParts(AnimatorHelper* animHelper, engine::ui::Text* prizeAmount, engine::ui::Image* prizeImage);

protected:
    void Awake() override;

private:
    void OpenCosmetic();
    void OpenMoney();
    void Play(std::string_view state);

    engine::Ref<AnimatorHelper> m_animHelper;
    engine::Ref<engine::ui::Text> m_prizeAmount;
    engine::Ref<engine::ui::Image> m_prizeImage;
    engine::Ref<PopUpPrizeBox> m_parent;
    ZRCore::Subscription m_pressed;
    bool m_isOpen = false;
    int m_prizeValue = 0;
};

}  // namespace ZRGameplay
