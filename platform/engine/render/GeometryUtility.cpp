/*
 * Turns a camera's view into six inward-facing planes and tests boxes against them. The planes
 * come from corners of the view taken to world space, so one path serves whatever projection
 * ViewportToWorldPoint applies; the box test relies on their facing inwards.
 */
#include "platform/engine/render/GeometryUtility.h"

#include "platform/engine/Camera.h"

namespace engine {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const float nearDepth = camera.nearClipPlane(), farDepth = camera.farClipPlane();
    const auto corner = [&camera](float x, float y, float depth) { return camera.ViewportToWorldPoint({x, y, depth}); };
    const Vector3 nearLowLeft = corner(0, 0, nearDepth), nearLowRight = corner(1, 0, nearDepth);
    const Vector3 nearHighLeft = corner(0, 1, nearDepth), nearHighRight = corner(1, 1, nearDepth);
    const Vector3 farLowLeft = corner(0, 0, farDepth), farLowRight = corner(1, 0, farDepth);
    const Vector3 farHighLeft = corner(0, 1, farDepth);
    // Mid-view and midway in depth, so it lies off all six planes and the sign of its distance is
    // clear for each.
    const Vector3 inside = corner(0.5f, 0.5f, (nearDepth + farDepth) * 0.5f);

    std::array<Plane, 6> planes = {
        Plane::FromPoints(nearLowLeft, farLowLeft, nearHighLeft),     // left
        Plane::FromPoints(nearLowRight, nearHighRight, farLowRight),  // right
        Plane::FromPoints(nearLowLeft, nearLowRight, farLowLeft),     // bottom
        Plane::FromPoints(nearHighLeft, farHighLeft, nearHighRight),  // top
        Plane::FromPoints(nearLowLeft, nearHighLeft, nearLowRight),   // near
        Plane::FromPoints(farLowLeft, farLowRight, farHighLeft),      // far
    };
    // Winding depends on handedness; the view's centre tells which way is in.
    for (Plane& plane : planes)
        if (plane.GetDistanceToPoint(inside) < 0.0f) plane = plane.flipped();
    return planes;
}

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) noexcept {
    // With normal (1, 0, 0) through the origin, a box centred at x = -3 with extent 2 reaches x =
    // -1, distance -1, and is rejected; centred at x = -2 it reaches 0 and passes, so touching
    // counts as inside. A box beyond an edge of the view can still pass, being outside no single
    // plane.
    for (const Plane& plane : planes) {
        // The box's corner furthest along the normal: if even that one is outside, all are.
        const Vector3 reach(plane.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x,
                            plane.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y,
                            plane.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z);
        if (plane.GetDistanceToPoint(bounds.center + reach) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
