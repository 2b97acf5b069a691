#pragma once
// One key slot of the prize box: shown while its key is there to spend, and, where the slot has an
// animator, locked, unlocked or just awarded.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;

class PrizeBoxKeyUIElement : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_KEY_LOCKED = "PrizeChest-KeyLocked";
    static constexpr std::string_view ANIM_KEY_UNLOCKED = "PrizeChest-KeyUnlocked";
    static constexpr std::string_view ANIM_KEY_AWARDED = "PrizeChest-KeyAwarded";

    // Template data; a slot without an animator ignores Locked, Unlocked and Awarded.
    void SetAnimatorHelper(AnimatorHelper* animatorHelper) noexcept;

    void Locked();
    void Unlocked();
    void Awarded();
    void UseKey();
    void ShowKey();

private:
    void Play(std::string_view state);

    engine::Ref<AnimatorHelper> m_animatorHelper;
};
