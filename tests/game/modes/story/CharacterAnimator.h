#pragma once
// An animator on the object with a controller of the named states, each a second long, starting
// in an idle state; for the story characters' tests.

#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"

namespace zrtest {

inline engine::Animator* CharacterAnimator(engine::GameObject& object, std::initializer_list<const char*> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Character";
    controller->states.push_back({.name = "Idle", .length = 1.0f, .loop = true});
    for (const char* state : states) controller->states.push_back({.name = state, .length = 1.0f});
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

inline bool IsPlaying(const engine::Animator& animator, std::string_view state) {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

}  // namespace zrtest
