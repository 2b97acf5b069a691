/*
 * Polls the keyboard each frame and turns its own transform, with one table row for each axis.
 */
#include "game/presentation/SunControl.h"

#include <array>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"

namespace {
using engine::KeyCode;

struct TurnKeys {
    KeyCode forward;
    KeyCode back;
    engine::Vector3 axis;
};

const std::array<TurnKeys, 3> TURN_KEYS{{
    {KeyCode::F2, KeyCode::F3, {1.0f, 0.0f, 0.0f}},
    {KeyCode::F4, KeyCode::F5, {0.0f, 1.0f, 0.0f}},
    {KeyCode::F6, KeyCode::F7, {0.0f, 0.0f, 1.0f}},
}};
}  // namespace

void SunControl::Update() {
    // Handled before the turns, so a key held in the same frame turns from the reset rotation.
    if (engine::Input::GetKeyDown(KeyCode::F1)) transform()->SetRotation(engine::QuaternionMath::Identity());
    // A frame of 0.02 s turns 0.1 degrees; a full turn takes 72 s.
    const float step = DEGREES_PER_SECOND * engine::Time::deltaTime();
    for (const TurnKeys& keys : TURN_KEYS) {
        if (engine::Input::GetKey(keys.forward)) transform()->Rotate(keys.axis, step);
        // With both keys of a pair held, the two steps cancel out.
        if (engine::Input::GetKey(keys.back)) transform()->Rotate(keys.axis, -step);
    }
}
