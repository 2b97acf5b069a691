#pragma once
// Touch input, injected by the host (tests, bots, the terminal front end) and read by the game
// as a phone reports it: one snapshot per frame. Main thread only.
//
// The host presses, moves and lifts fingers between frames; the engine calls BeginFrame at the
// start of every frame, which turns what happened since the last frame into that frame's touches:
//   - a finger pressed since the last frame reads Began, at the position it was pressed;
//   - a finger down in the last frame reads Moved when the host moved it since (deltaPosition is
//     the distance), otherwise Stationary;
//   - a finger lifted reads Ended (or Canceled) in the next frame, at its last position; the
//     frame after that it is gone;
//   - a finger pressed and lifted between two frames still reads Began in one frame and Ended in
//     the next, so a quick tap is never lost. A finger pressed again before its earlier touch has
//     gone begins once that touch has gone, so one frame never holds two touches of one finger.
// Touches are listed in the order their fingers were pressed. deltaTime is the frame's unscaled
// delta (0 in the Began frame); every contact counts as a single tap (tapCount 1).
//
// There is no mouse: button 0 mirrors the first touch (down in its Began frame, held while it is
// down, up in its Ended or Canceled frame), and mousePosition is where the first touch last was.
// The pointer axes "Mouse X" and "Mouse Y" read the first touch's movement in this frame, a tenth
// of a unit per pixel (a drag of 10 pixels in a frame reads 1); no other axis is set up.
//
// Keys of a hardware keyboard (the debug and development aids) follow the same frame rules: a key
// pressed since the last frame reads down in this frame and held until a frame reads it up; a key
// pressed and released between two frames reads down in one frame and up in the next, and one
// pressed again before its release was read goes down once that release has been read.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game's debug and development aids read.
enum class KeyCode { A, Space, Minus, Escape, F1, F2, F3, F4, F5, F6, F7 };
inline constexpr std::size_t KEY_CODE_COUNT = static_cast<std::size_t>(KeyCode::F7) + 1;

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0.0f;
    int tapCount = 0;
};

class Input {
public:
    [[nodiscard]] static int touchCount() noexcept;
    // Throws ZRCore::IndexOutOfRangeException outside [0, touchCount()).
    [[nodiscard]] static Touch GetTouch(int index);
    // This frame's touches; valid until the next BeginFrame.
    [[nodiscard]] static const std::vector<Touch>& touches() noexcept;
    [[nodiscard]] static constexpr bool touchSupported() noexcept { return true; }
    // When off, only the first touch is reported; the other fingers are still tracked.
    [[nodiscard]] static bool multiTouchEnabled() noexcept;
    static void SetMultiTouchEnabled(bool enabled) noexcept;

    [[nodiscard]] static Vector3 mousePosition() noexcept;
    [[nodiscard]] static bool GetMouseButton(int button) noexcept;
    [[nodiscard]] static bool GetMouseButtonDown(int button) noexcept;
    [[nodiscard]] static bool GetMouseButtonUp(int button) noexcept;

    [[nodiscard]] static bool GetKey(KeyCode key) noexcept;
    [[nodiscard]] static bool GetKeyDown(KeyCode key) noexcept;
    [[nodiscard]] static bool GetKeyUp(KeyCode key) noexcept;
    // "Mouse X" or "Mouse Y"; any other name is logged once and reads 0.
    [[nodiscard]] static float GetAxis(std::string_view axisName);
    // Every axis reads 0 until the next frame, so movement made before an interruption (a
    // full-screen ad) is not applied after it.
    static void ResetInputAxes() noexcept;

    // Host side. A call that does not fit the finger's state (pressing a finger that is down,
    // moving or lifting one that is not) is logged and ignored.
    static void PressFinger(int fingerId, const Vector2& position);
    static void MoveFinger(int fingerId, const Vector2& position);
    static void ReleaseFinger(int fingerId);
    static void CancelFinger(int fingerId);
    // Pressing a key the host holds, or releasing one it does not, is logged and ignored.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // Engine side: once at the start of every frame.
    static void BeginFrame(float unscaledDeltaTime);
    // Engine side, when a run ends: no finger or key down and multi-touch on, as a launch finds
    // them; a finger left down would otherwise still be pressing in the next run.
    static void Reset() noexcept;
};

}  // namespace engine
