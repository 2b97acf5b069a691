#include "PlayPolicy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Screen.h"

namespace {

// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view TERMS_OF_USE_ACCEPT = "/AcceptButton";
// How far a drag reaches for a full turn of the scanner, and how far per metre of the aim's miss,
// as fractions of the screen width.
constexpr float FULL_AIM_DRAG = 0.15f;
constexpr float AIM_DRAG_PER_METRE = 0.02f;

// The nearest unscanned car ahead of the patrol car, as a player picks the next plate.
const RoadSnapshot::Car* NextPlateAhead(const RoadSnapshot& road) {
    const RoadSnapshot::Car* patrol = road.Patrol();
    if (!patrol) return nullptr;
    const RoadSnapshot::Car* next = nullptr;
    for (const RoadSnapshot::Car& car : road.Cars()) {
        if (car.patrol || car.z <= patrol->z) continue;
        if (!next || car.z < next->z) next = &car;
    }
    return next;
}

// Drags the scanner's aim toward the next plate ahead while the aim control is on screen: the
// drag grows with the miss, as a player's thumb follows what the eye sees.
PlayRow AimAtAPlate() {
    return {
        .situation = "patrol: aiming at a plate",
        .playMode = MinigameType::PATROL,
        .applies =
            [](const ScreenView& view) { return view.Road().Aim() && NextPlateAhead(view.Road()) && Hands::CanAim(); },
        .act =
            [](const ScreenView& view, Hands& hands) {
                const RoadSnapshot::Car& plate = *NextPlateAhead(view.Road());
                const RoadSnapshot::Point& aim = *view.Road().Aim();
                const float width = static_cast<float>(engine::Screen::width());
                const auto drag = [width](float miss) {
                    return std::clamp(miss * AIM_DRAG_PER_METRE, -FULL_AIM_DRAG, FULL_AIM_DRAG) * width;
                };
                hands.Aim({drag(plate.x - aim.x), drag(plate.z - aim.z)});
            },
        .reactionSeconds = 0.0f};
}

}  // namespace

PlayRow PlayPolicy::AcceptTermsOfUse() {
    return {
        .situation = "terms of use",
        .playMode = std::nullopt,
        .applies = [](const ScreenView& view) { return view.PressableButton(TERMS_OF_USE_ACCEPT) != nullptr; },
        .act = [](const ScreenView& view, Hands&) { Hands::Press(view.PressableButton(TERMS_OF_USE_ACCEPT)->path); }};
}

PlayPolicy PlayPolicy::Standard() { return PlayPolicy({AcceptTermsOfUse(), AimAtAPlate()}); }

const PlayRow* PlayPolicy::Choose(const ScreenView& view) const {
    const auto row = std::ranges::find_if(m_rows, [&view](const PlayRow& candidate) {
        const bool inItsMode = !candidate.playMode || (view.PlayMode() && view.PlayMode()->type == *candidate.playMode);
        return inItsMode && candidate.applies(view);
    });
    return row == m_rows.end() ? nullptr : &*row;
}

bool PlayPolicy::Plays(MinigameType type) const {
    return std::ranges::any_of(m_rows, [type](const PlayRow& row) { return row.playMode == type; });
}
