#pragma once
// A blend in progress from one shot to a virtual camera. The shot it leaves is a camera or a
// blend that was still running when this one began (which goes on running inside it), so a
// switch in the middle of a blend starts from what was on screen. Both ends keep moving while
// the blend runs; a camera that is destroyed on the way holds the last state it gave.

#include <memory>
#include <variant>

#include "platform/engine/Ref.h"
#include "platform/engine/cameras/CameraState.h"
#include "platform/engine/cameras/VirtualCamera.h"

namespace engine {

// How the brain goes from one camera to the next.
struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, Linear };

    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds

    [[nodiscard]] bool IsCut() const noexcept { return style == Style::Cut || time <= 0.0f; }
    // The share of the way done at t, the share of the time gone, both in [0, 1].
    [[nodiscard]] float Eased(float t) const noexcept;
};

class CameraBlend {
public:
    // A camera at one end of a blend, with the last state it gave.
    struct Shot {
        Ref<VirtualCamera> camera;
        CameraState last;

        [[nodiscard]] CameraState Update(float time);
    };

    // The shot a blend leaves.
    using From = std::variant<Shot, std::unique_ptr<CameraBlend>>;

    CameraBlend(From from, Shot to, CameraBlendDefinition definition);

    [[nodiscard]] bool IsComplete() const noexcept;
    // Time moves on for this blend and the one it leaves.
    void Advance(float deltaTime) noexcept;
    // Updates the cameras at both ends and answers the blended shot.
    [[nodiscard]] CameraState Update(float time);

private:
    From m_from;
    Shot m_to;
    CameraBlendDefinition m_definition;
    float m_elapsed = 0.0f;
};

}  // namespace engine
