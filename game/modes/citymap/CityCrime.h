#pragma once
// A crime icon on the city map: it plays in when configured and, once a cop car has solved it,
// plays out and hands itself to its callback. Main thread only.

#include <functional>

#include "game/modes/citymap/CityElement.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;

class CityCrime : public CityElement {
public:
    using Callback = std::function<void(CityCrime*)>;

    static constexpr const char* ANIM_CRIMICON_INTRO = "CrimIcon_Intro";
    static constexpr const char* ANIM_CRIMEICON_OUTRO = "CrimeIcon_Outro";

    // Template setting.
    void SetAnimator(AnimatorHelper* animator) noexcept;

    // Plays the intro; the callback runs once the outro of Solved has played.
    void Config(Callback onSolved);
    void Solved();

private:
    engine::Ref<AnimatorHelper> m_animator;
    Callback m_onSolved;
};
