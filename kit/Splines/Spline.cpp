/*
 * Evaluates a chain of cubic Bezier curves and edits the points that shape it. Points 0, 3, 6 and
 * so on are anchors with handles between them, and neighbouring curves share an anchor, so k
 * curves take 3k + 1 points, k + 1 modes and k length shares. Evaluation goes through Locate,
 * which turns one parameter over the whole spline into a curve and a parameter on it.
 * SetControlPoint and SetControlPointMode end in EnforceMode, which lines up the handles. A change
 * in the number of curves must be followed by UpdateSegmentDistribution, because Distribute reads
 * one share per curve.
 */
#include "kit/Splines/Spline.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;
using engine::VectorMath;

// The accuracy of the length shares measured when the spline wakes.
constexpr float kShareAccuracy = 100.0f;

// [0, 1], with NaN at 0, so that a bad parameter still selects a curve.
float ClampParameter(float t) noexcept { return t > 0.0f ? std::min(t, 1.0f) : 0.0f; }

Vector3 CubicPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) noexcept {
    t = ClampParameter(t);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

// At t = 0 this is 3 * (p1 - p0), so a handle lying on its anchor gives a zero velocity there,
// which callers that need a direction have to expect.
Vector3 CubicDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) noexcept {
    t = ClampParameter(t);
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

// The parameter step of the length and closest-point samplings.
float SampleStep(float accuracy) noexcept {
    // Accuracy 100 gives steps of 0.01; the bounds keep a full run between about 5 and 1000 steps.
    return accuracy <= 0.0f ? 0.2f : std::clamp(1.0f / accuracy, 0.001f, 0.2f);
}
}  // namespace

// Works in a constructor because Reset measures the stored points through GetPointInternal, which
// leaves transform() alone.
Spline::Spline() { Reset(); }

Vector3 Spline::GetPoint(float t) const {
    const Vector3 point = GetPointInternal(t, m_distributedEvaluation);
    return m_isInWorldSpace ? point : transform()->TransformPoint(point);
}

Vector3 Spline::GetPointInternal(float t, bool distributedEvaluation) const {
    const CurvePosition at = Locate(t, distributedEvaluation);
    const int i = at.firstPoint;
    return CubicPoint(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], at.t);
}

Vector3 Spline::GetVelocity(float t) const {
    const Vector3 derivative = GetVelocityGlobal(t);
    // A velocity is a direction: a point transform would add the object's position to it.
    return m_isInWorldSpace ? derivative : transform()->TransformDirection(derivative);
}

// The result is in the space the points are stored in and is taken over the single curve's
// parameter, not scaled by the number of curves.
Vector3 Spline::GetVelocityGlobal(float t) const {
    const CurvePosition at = Locate(t, false);
    const int i = at.firstPoint;
    return CubicDerivative(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], at.t);
}

Spline::CurvePosition Spline::Locate(float t, bool distributedEvaluation) const {
    const int curves = CurveCount();
    if (t >= 1.0f) return {(curves - 1) * 3, 1.0f};
    if (distributedEvaluation) t = Distribute(t);
    // With 4 curves, t = 0.6 gives 2.4: the curve starting at point 6, at 0.4 of its own
    // parameter.
    const float scaled = ClampParameter(t) * static_cast<float>(curves);
    // A spread parameter may round up to exactly 1: that is the end of the last curve.
    const int curve = std::min(static_cast<int>(scaled), curves - 1);
    return {curve * 3, scaled - static_cast<float>(curve)};
}

// Turns a fraction of the length into a parameter that counts curves evenly. With shares 0.75 and
// 0.25, t = 0.9 lies in the second curve at 0.15 / 0.25 = 0.6, which returns 1.6 / 2 = 0.8. The
// spreading is per curve: within one curve the speed can still vary.
float Spline::Distribute(float t) const {
    const int curves = CurveCount();
    float before = 0.0f;
    for (int k = 0; k < curves; ++k) {
        const float share = m_segmentDistribution[static_cast<std::size_t>(k)];
        if (before + share >= t || k == curves - 1) {
            const float local = share > 0.0f ? (t - before) / share : 0.0f;
            return (static_cast<float>(k) + local) / static_cast<float>(curves);
        }
        before += share;
    }
    return t;
}

Vector3 Spline::GetControlPoint(int index) const {
    if (!HasPoint("GetControlPoint", index)) return VectorMath::Zero();
    return m_points[static_cast<std::size_t>(index)];
}

void Spline::SetControlPoint(int index, const Vector3& point) {
    if (!HasPoint("SetControlPoint", index)) return;
    const auto at = [this](int i) -> Vector3& { return m_points[static_cast<std::size_t>(i)]; };
    const int last = ControlPointCount() - 1;
    if (index % 3 == 0) {
        // An anchor carries its handles along by the same delta, which keeps the tangents; the
        // delta has to be taken before the anchor is overwritten. On a loop the first and last
        // anchors are one place, so both move, with handles 1 and last - 1.
        const Vector3 delta = point - at(index);
        if (m_loop && index == 0) {
            at(1) += delta;
            at(last - 1) += delta;
            at(last) = point;
        } else if (m_loop && index == last) {
            at(0) = point;
            at(1) += delta;
            at(index - 1) += delta;
        } else {
            if (index > 0) at(index - 1) += delta;
            if (index < last) at(index + 1) += delta;
        }
    }
    at(index) = point;
    EnforceMode(index);
}

Spline::BezierControlPointMode Spline::GetControlPointMode(int index) const {
    if (!HasPoint("GetControlPointMode", index)) return BezierControlPointMode::Free;
    // An anchor shares one mode with the handles beside it: points 2, 3 and 4 map to mode 1.
    return m_modes[static_cast<std::size_t>((index + 1) / 3)];
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    if (!HasPoint("SetControlPointMode", index)) return;
    const std::size_t modeIndex = static_cast<std::size_t>((index + 1) / 3);
    m_modes[modeIndex] = mode;
    if (m_loop) {
        if (modeIndex == 0) m_modes.back() = mode;
        if (modeIndex == m_modes.size() - 1) m_modes.front() = mode;
    }
    EnforceMode(index);
}

void Spline::AddPointAtIndex(int point) {
    // Anchor 0 ends no curve, and past the last curve a split would read beyond the points.
    if (point <= 0 || point > CurveCount()) {
        engine::Debug::LogError("Spline.AddPointAtIndex: anchor " + std::to_string(point) +
                                " ends no curve; the spline has " + std::to_string(CurveCount()) + " curves");
        return;
    }
    // The new points go between the curve's two handles, so each half keeps one old handle.
    // Splitting the curve from 0 to 3 puts them at 2, 3 and 4 and moves the old 2 and 3 to 5 and
    // 6.
    const auto anchor = static_cast<std::ptrdiff_t>(point) * 3;
    const Vector3 middle =
        (m_points[static_cast<std::size_t>(anchor)] + m_points[static_cast<std::size_t>(anchor - 3)]) * 0.5f;
    const Vector3 handle = VectorMath::Right();
    // The new anchor's handles lie on one line at equal distances, so every mode already holds.
    m_points.insert(m_points.begin() + anchor - 1, {middle - handle, middle, middle + handle});
    m_modes.insert(m_modes.begin() + point, m_modes[static_cast<std::size_t>(point - 1)]);
    UpdateSegmentDistribution();
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (!loop) return;
    m_modes.back() = m_modes.front();
    // Setting the first anchor to its own value moves the last anchor onto it and then applies the
    // mode, which needs m_loop and the matching end mode set first.
    SetControlPoint(0, m_points.front());
}

void Spline::SetPoints(std::vector<Vector3> points) {
    // Any other count leaves a curve without its four points, which every evaluation reads.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) {
        engine::Debug::LogError("Spline.SetPoints: " + std::to_string(points.size()) +
                                " points make no whole number of curves; a spline needs 3k + 1 points, k >= 1");
        return;
    }
    m_points = std::move(points);
    // Existing modes keep their places and added anchors take the last mode; with fewer points the
    // surplus modes drop off.
    m_modes.resize(static_cast<std::size_t>(CurveCount() + 1), m_modes.back());
    UpdateSegmentDistribution();
}

void Spline::Reset() {
    m_points = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    m_loop = false;
    UpdateSegmentDistribution();
}

float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float start = std::max(std::min(startNormalizedT, endNormalizedT), 0.0f);
    const float end = std::min(std::max(startNormalizedT, endNormalizedT), 1.0f);
    // Equal bounds have no length, and a step of zero between them would never end.
    if (!(end > start)) return 0.0f;
    // The step is a fraction of the range, so a short range gets as many chords as a long one: 0.5
    // to 1 at accuracy 100 moves by 0.005.
    const float step = (end - start) * SampleStep(accuracy);
    float length = 0.0f;
    // Read undistributed, because the shares that distribution needs are themselves computed from
    // these lengths.
    Vector3 previous = GetPointInternal(start, false);
    for (int k = 1; start + static_cast<float>(k) * step < end; ++k) {
        const Vector3 point = GetPointInternal(start + static_cast<float>(k) * step, false);
        length += VectorMath::Distance(previous, point);
        previous = point;
    }
    return length + VectorMath::Distance(previous, GetPointInternal(end, false));
}

Vector3 Spline::FindClosestPoint(const Vector3& worldPos, float& normalizedT, float accuracy) const {
    // The -1 stays, with a zero point, if no distance compares below infinity, as with a NaN
    // position. Otherwise the result is the nearest sample, not refined between samples, and its
    // parameter can be given back to GetPoint.
    normalizedT = -1.0f;
    Vector3 closest = VectorMath::Zero();
    float closestDistance = std::numeric_limits<float>::infinity();
    const float step = SampleStep(accuracy);
    for (int k = 0; static_cast<float>(k) * step < 1.0f; ++k) {
        const float t = static_cast<float>(k) * step;
        const Vector3 point = GetPoint(t);
        const float distance = VectorMath::SqrMagnitude(point - worldPos);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = point;
            normalizedT = t;
        }
    }
    return closest;
}

void Spline::Awake() { UpdateSegmentDistribution(); }

void Spline::EnforceMode(int index) {
    const int modeIndex = (index + 1) / 3;
    const BezierControlPointMode mode = m_modes[static_cast<std::size_t>(modeIndex)];
    const bool endAnchor = modeIndex == 0 || modeIndex == static_cast<int>(m_modes.size()) - 1;
    if (mode == BezierControlPointMode::Free || (!m_loop && endAnchor)) return;

    const int middle = modeIndex * 3;
    // The edited handle, or the one before an edited anchor, stays fixed and the other is placed
    // on the far side of the anchor. With the anchor at 3 and the fixed handle at 2, an aligned
    // handle that was 5 away lands at 8; without the aligned rule it lands at 4.
    const bool fixedBefore = index <= middle;
    const int fixed = WrapHandle(fixedBefore ? middle - 1 : middle + 1);
    const int enforced = WrapHandle(fixedBefore ? middle + 1 : middle - 1);
    const auto at = [this](int i) -> Vector3& { return m_points[static_cast<std::size_t>(i)]; };
    Vector3 tangent = at(middle) - at(fixed);
    if (mode == BezierControlPointMode::Aligned)
        tangent = VectorMath::Normalize(tangent) * VectorMath::Distance(at(middle), at(enforced));
    at(enforced) = at(middle) + tangent;
}

int Spline::WrapHandle(int index) const noexcept {
    // On a loop the last anchor repeats the first, so the index steps over it: with 7 points, -1
    // becomes 5 and 7 becomes 1.
    if (index < 0) return ControlPointCount() - 2;
    if (index >= ControlPointCount()) return 1;
    return index;
}

void Spline::UpdateSegmentDistribution() {
    const int curves = CurveCount();
    m_segmentDistribution.assign(static_cast<std::size_t>(curves), 1.0f / static_cast<float>(curves));
    // A spline of no length has nothing to spread by: its curves share evenly.
    const float total = GetLengthApproximately(0.0f, 1.0f, kShareAccuracy);
    if (!(total > 0.0f)) return;
    for (int i = 0; i < curves; ++i) {
        const float from = static_cast<float>(i) / static_cast<float>(curves);
        const float to = static_cast<float>(i + 1) / static_cast<float>(curves);
        // Two curves of lengths 3 and 1 get shares of about 0.75 and 0.25.
        m_segmentDistribution[static_cast<std::size_t>(i)] = GetLengthApproximately(from, to, kShareAccuracy) / total;
    }
}

bool Spline::HasPoint(std::string_view operation, int index) const {
    if (index >= 0 && index < ControlPointCount()) return true;
    engine::Debug::LogError("Spline." + std::string(operation) + ": no control point " + std::to_string(index) +
                            "; the spline has " + std::to_string(ControlPointCount()));
    return false;
}

}  // namespace ZRGameplay
