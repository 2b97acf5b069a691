#pragma once
// The game's pointer input per finger index, answered by the SDK input controller so that input is
// withheld while an ad shows or a listed pop-up is open. A finger index is the controller's slot
// for a touch, not the platform's finger id. Every query answers false without a controller.

struct ZRInput {
    ZRInput() = delete;

    // Pressed in this frame.
    [[nodiscard]] static bool GetMouseButtonDown(int fingerIndex);
    // Held.
    [[nodiscard]] static bool GetMouseButton(int fingerIndex);
    // Released in this frame.
    [[nodiscard]] static bool GetMouseButtonUp(int fingerIndex);
};
