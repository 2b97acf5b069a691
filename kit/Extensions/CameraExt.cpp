#include "kit/Extensions/CameraExt.h"

#include <array>

#include "platform/engine/Camera.h"
#include "platform/engine/render/GeometryUtility.h"

namespace ZRGameplay {
namespace {
// The size of the small box that stands for each corner.
constexpr float kCornerSize = 0.1f;
}  // namespace

bool CameraExt::BoundsInView(const engine::Camera& c, const engine::Bounds& bounds) {
    // The planes are the camera's own, on every call: a shared cache would test one camera's view for all.
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(c), bounds);
}

bool CameraExt::BoundsPartiallyInView(const engine::Camera& c, const engine::Bounds& bounds) {
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(c);
    const engine::Vector3 corner{kCornerSize};
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        if (engine::GeometryUtility::TestPlanesAABB(planes, {bounds.center + sign * bounds.extents, corner}))
            return true;
    }
    return false;
}

}  // namespace ZRGameplay
