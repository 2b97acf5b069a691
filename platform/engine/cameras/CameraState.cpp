/*
 * Checks lens values and mixes two camera states field by field.
 */
#include "platform/engine/cameras/CameraState.h"

#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

namespace engine {

std::string_view LensSettings::Problem() const noexcept {
    // The comparisons are written as negated positives so that NaN, which fails every comparison,
    // is reported as a problem as well.
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) return "the field of view is not in (0, 180) degrees";
    if (!(orthographicSize > 0.0f)) return "the orthographic size is not above 0";
    if (!(nearClipPlane < farClipPlane)) return "the near clip plane is not nearer than the far one";
    return {};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) noexcept {
    t = Mathf::Clamp01(t);
    CameraState blended;
    blended.position = VectorMath::Lerp(a.position, b.position, t);
    blended.rotation = QuaternionMath::Slerp(a.rotation, b.rotation, t);
    blended.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
    // A flag has no value in between, so it flips: t = 0.49 keeps a's projection and 0.5 already
    // takes b's, while the other lens values go on sliding.
    blended.lens.orthographic = t < 0.5f ? a.lens.orthographic : b.lens.orthographic;
    blended.lens.orthographicSize = Mathf::Lerp(a.lens.orthographicSize, b.lens.orthographicSize, t);
    blended.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    blended.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
    return blended;
}

}  // namespace engine
