/*
 * Without an animator the callback runs before PlayThen returns, so callers must be ready for it
 * by then.
 */
#include "game/modes/citymap/CityElement.h"

#include <utility>

#include "sdk/core/UI/AnimatorHelper.h"

void CityElement::PlayThen(AnimatorHelper* animator, std::string_view state, std::function<void()> finished) {
    if (animator) {
        animator->Play(state, std::move(finished));
    } else if (finished) {
        finished();
    }
}
