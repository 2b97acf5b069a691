#include "platform/engine/maths/Random.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Exceptions.h"

namespace ZRCore {
namespace {

constexpr std::uint64_t DEFAULT_SEED = 0;
// Unseeded instances count from here, above every explicit 32-bit seed, so they never repeat one.
constexpr std::uint64_t FIRST_INSTANCE_SEED = std::uint64_t{1} << 32;
constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// An int seed and its 32-bit pattern name the same sequence.
constexpr std::uint64_t SeedOf(int seed) noexcept { return static_cast<std::uint32_t>(seed); }

std::atomic<std::uint64_t> s_nextInstanceSeed{FIRST_INSTANCE_SEED};
constinit RandomGenerator s_engineGenerator{DEFAULT_SEED};

}  // namespace

// ---- RandomGenerator ----------------------------------------------------------------------------

std::uint32_t RandomGenerator::NextUInt32() noexcept {
    const std::uint32_t result = std::rotl(m_state[1] * 5, 7) * 9;
    const std::uint32_t shifted = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= shifted;
    m_state[3] = std::rotl(m_state[3], 11);
    return result;
}

// Lemire's multiply-and-reject: the high half of draw * span is uniform once the few low halves
// that would over-represent some answers are drawn again.
std::int32_t RandomGenerator::NextInt(std::int32_t min, std::int32_t max) noexcept {
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = std::uint64_t{NextUInt32()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{NextUInt32()} * span;
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(product >> 32));
}

// ---- SystemRandom -------------------------------------------------------------------------------

SystemRandom::SystemRandom() noexcept
    : m_generator(s_nextInstanceSeed.fetch_add(1, std::memory_order_relaxed)) {}

SystemRandom::SystemRandom(int seed) noexcept : m_generator(SeedOf(seed)) {}

int SystemRandom::Next() noexcept { return m_generator.NextInt(0, std::numeric_limits<int>::max()); }

int SystemRandom::Next(int max) {
    if (max < 0) throw ArgumentOutOfRangeException("Random.Next: max must not be negative");
    return max == 0 ? 0 : m_generator.NextInt(0, max);
}

int SystemRandom::Next(int min, int max) {
    if (min > max) throw ArgumentOutOfRangeException("Random.Next: min must not be greater than max");
    return min == max ? min : m_generator.NextInt(min, max);
}

// 53 random bits: every double of the form k / 2^53.
double SystemRandom::NextDouble() noexcept {
    const std::uint32_t high = m_generator.NextUInt32() >> 5;  // 27 bits
    const std::uint32_t low = m_generator.NextUInt32() >> 6;   // 26 bits
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

// ---- Random -------------------------------------------------------------------------------------

void Random::InitState(int seed) noexcept { s_engineGenerator = RandomGenerator(SeedOf(seed)); }

int Random::Range(int min, int max) noexcept { return max <= min ? min : s_engineGenerator.NextInt(min, max); }

// std::lerp is exact at both ends and monotonic, so the answer never leaves [min, max].
float Random::Range(float min, float max) noexcept { return std::lerp(min, max, value()); }

// 24 random bits over 2^24 - 1: both 0 and 1 can come up, and every step is a float exactly.
float Random::value() noexcept {
    constexpr float LARGEST = 16777215.0f;
    return static_cast<float>(s_engineGenerator.NextUInt32() >> 8) / LARGEST;
}

// Points are drawn in the enclosing square or cube until one falls inside: uniform by area or volume.
engine::Vector2 Random::insideUnitCircle() noexcept {
    for (;;) {
        const engine::Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

engine::Vector3 Random::insideUnitSphere() noexcept {
    for (;;) {
        const engine::Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

// A uniform height on the axis gives a uniform point on the sphere (equal heights, equal areas).
engine::Vector3 Random::onUnitSphere() noexcept {
    const float z = Range(-1.0f, 1.0f);
    const float angle = TWO_PI * value();
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// Shoemake's method: three uniform numbers give a rotation uniform over all orientations.
engine::Quaternion Random::rotation() noexcept {
    const float u = value();
    const float first = TWO_PI * value();
    const float second = TWO_PI * value();
    const float a = std::sqrt(1.0f - u);
    const float b = std::sqrt(u);
    return glm::normalize(engine::Quaternion(b * std::cos(second), a * std::sin(first), a * std::cos(first),
                                             b * std::sin(second)));
}

}  // namespace ZRCore
