/*
 * Stores a curve's keys sorted by finite time and turns a time into a value. Construction and
 * editing go through checks that refuse a NaN or infinite time, and then sort or insert in order.
 * Evaluate depends on that order, since it finds the segment by binary search: it wraps the time
 * into the range of the keys first, picks the two keys around it and blends them. The factories
 * build one or two keys and pass them through the same checked constructor.
 */
#include "platform/engine/maths/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {
namespace {

// NaN would break the ordering that the sort and the binary searches need, and an infinite time
// would give a segment no usable length.
bool HasFiniteTime(const Keyframe& key) noexcept { return std::isfinite(key.time); }

bool TimeBefore(const Keyframe& a, const Keyframe& b) noexcept { return a.time < b.time; }

// Inserts the key before the first key that is not earlier and answers its index.
int InsertInOrder(std::vector<Keyframe>& keys, const Keyframe& key) {
    // With equal times the new key goes in front of the ones already there.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, TimeBefore);
    const auto index = static_cast<int>(at - keys.begin());
    keys.insert(at, key);
    return index;
}

void LogBadTime(const char* operation, float time) {
    Debug::LogError(
        fmt::format("AnimationCurve.{}: a key time must be a finite number, not {}; the curve stays "
                    "unchanged.",
                    operation, time));
}

// The value between neighbouring keys (left.time <= time < right.time).
float Hermite(const Keyframe& left, const Keyframe& right, float time) noexcept {
    // One infinite tangent is enough to make a step. Testing it first also keeps infinity out of
    // the products below, where multiplying it by a zero weight would give NaN.
    if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
    const float span = right.time - left.time;
    // The span is above 0 because left.time <= time < right.time, so t lies in the segment's own 0
    // to 1 range.
    const float t = (time - left.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The tangents are slopes per unit of time; the Hermite basis wants them per segment.
    const float m0 = left.outTangent * span;
    const float m1 = right.inTangent * span;
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * left.value + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
           (-2.0f * t3 + 3.0f * t2) * right.value;
}

// Where a time outside the keys [start, end] lands inside them: the clamp modes hold it at
// heldAt, the nearer end; the others repeat or bounce it over the span of the keys.
float WrappedTime(WrapMode mode, float time, float start, float end, float heldAt) noexcept {
    // With keys from 0 to 2 and a time of 2.5, Loop gives 0.5, PingPong gives 1.5 and the clamp
    // modes give 2.
    switch (mode) {
        case WrapMode::Loop: return start + Mathf::Repeat(time - start, end - start);
        case WrapMode::PingPong: return start + Mathf::PingPong(time - start, end - start);
        case WrapMode::Clamp:
        case WrapMode::ClampForever: break;
    }
    return heldAt;
}

AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent) {
    // Equal times leave no segment to interpolate, so only the start key is kept and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, tangent}, Keyframe{timeEnd, valueEnd, tangent, 0.0f}});
}

}  // namespace

// Refused keys leave the new curve empty, so it then evaluates to 0.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The test for equal times avoids a division by zero. From (0, 1) to (2, 5) the slope is 2,
    // and using it at both ends makes the cubic a straight line.
    const float slope = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, slope);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const noexcept {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    // WrapTime reads the first and last key, so the empty case has to be dealt with before this
    // call.
    const float t = WrapTime(time);
    // Only a NaN time is not at or after the first key once wrapped.
    if (!(t >= m_keys.front().time)) return m_keys.front().value;
    // Returning here also guarantees that the search below finds a key after t. Where several keys
    // share a time, the last of them supplies the value at exactly that time.
    if (t >= m_keys.back().time) return m_keys.back().value;
    // The segment runs from the last key at or before t to the first key after it.
    const auto right =
        std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float at, const Keyframe& key) { return at < key.time; });
    return Hermite(*std::prev(right), *right, t);
}

float AnimationCurve::WrapTime(float time) const noexcept {
    const float start = m_keys.front().time;
    const float end = m_keys.back().time;
    // Both comparisons are strict, so a time exactly on the last key is not looped back to the
    // start. NaN fails both and is returned as it is.
    if (time < start) return WrappedTime(m_preWrapMode, time, start, end, start);
    if (time > end) return WrappedTime(m_postWrapMode, time, start, end, end);
    return time;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!HasFiniteTime(key)) {
        LogBadTime("AddKey", key.time);
        return -1;
    }
    // A time already in use is refused without a log message, unlike a time that is not finite.
    if (std::ranges::binary_search(m_keys, key, TimeBefore)) return -1;
    return InsertInOrder(m_keys, key);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (!RequireKeyIndex("MoveKey", index)) return -1;
    if (!HasFiniteTime(key)) {
        LogBadTime("MoveKey", key.time);
        return -1;
    }
    Keyframe moved = key;
    const Keyframe& old = m_keys[static_cast<std::size_t>(index)];
    // The key being replaced is left out by address, so changing only its value or tangents does
    // not count as a clash.
    const bool timeTaken =
        std::ranges::any_of(m_keys, [&](const Keyframe& other) { return &other != &old && other.time == key.time; });
    // This must come before the erase, because old refers into the vector. Moving the key at 0
    // onto a key at 1 keeps it at 0 but still takes the new value and tangents.
    if (timeTaken) moved.time = old.time;
    m_keys.erase(m_keys.begin() + index);
    return InsertInOrder(m_keys, moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (RequireKeyIndex("RemoveKey", index)) m_keys.erase(m_keys.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The whole list is checked before m_keys is touched, so one bad key rejects them all and the
    // old keys survive.
    const auto bad = std::ranges::find_if_not(keys, HasFiniteTime);
    if (bad != keys.end()) {
        LogBadTime("SetKeys", bad->time);
        return;
    }
    std::ranges::stable_sort(keys, TimeBefore);
    m_keys = std::move(keys);
}

bool AnimationCurve::RequireKeyIndex(const char* operation, int index) const {
    if (index >= 0 && index < length()) return true;
    Debug::LogError(fmt::format("AnimationCurve.{}: no key at index {} (the curve has {}); the curve stays unchanged.",
                                operation, index, length()));
    return false;
}

}  // namespace engine
