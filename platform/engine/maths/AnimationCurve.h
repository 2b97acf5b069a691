#pragma once
// A curve of keys with in and out tangents, evaluated piecewise by cubic Hermite interpolation,
// and wrapped before the first and after the last key by its wrap modes. A plain value type:
// copies are independent.

#include <vector>

namespace engine {

// How a curve continues outside its keys. The values are the engine's, so stored data reads alike.
enum class WrapMode {
    Clamp = 1,  // hold the end key's value
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,  // the same as Clamp for a curve
};

// A tangent is the slope (value per unit of time) at the key; an infinite tangent on either side
// of a segment makes the segment a step that holds the left key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys sorted by time; see SetKeys.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys (a single key when the times are equal).
    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease with flat tangents at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys, the key's value with one key.
    [[nodiscard]] float Evaluate(float time) const noexcept;

    // Inserts the key in time order and answers its index; -1 (nothing added) when a key already
    // has that time or the time is not finite.
    int AddKey(const Keyframe& key);
    // Replaces the key at index and answers its new index. A key cannot land on another key's
    // time: it keeps the old key's time then. -1 (nothing changed) for a bad index or time.
    int MoveKey(int index, const Keyframe& key);
    // Logs and leaves the curve unchanged for a bad index.
    void RemoveKey(int index);

    [[nodiscard]] const std::vector<Keyframe>& keys() const noexcept { return m_keys; }
    // Sorts the keys by time, keeping the order of equal times (a vertical jump in the curve). Keys
    // with a time that is not finite are refused: the curve is then left unchanged.
    void SetKeys(std::vector<Keyframe> keys);
    [[nodiscard]] int length() const noexcept { return static_cast<int>(m_keys.size()); }

    [[nodiscard]] WrapMode preWrapMode() const noexcept { return m_preWrapMode; }
    void SetPreWrapMode(WrapMode mode) noexcept { m_preWrapMode = mode; }
    [[nodiscard]] WrapMode postWrapMode() const noexcept { return m_postWrapMode; }
    void SetPostWrapMode(WrapMode mode) noexcept { m_postWrapMode = mode; }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    // Maps a time outside the keys to the time inside them that the wrap modes make it stand for.
    [[nodiscard]] float WrapTime(float time) const noexcept;
    // Logs the operation's refusal for an index that names no key.
    [[nodiscard]] bool RequireKeyIndex(const char* operation, int index) const;

    std::vector<Keyframe> m_keys;
    WrapMode m_preWrapMode = WrapMode::ClampForever;
    WrapMode m_postWrapMode = WrapMode::ClampForever;
};

}  // namespace engine
