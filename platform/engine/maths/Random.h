#pragma once
// Seedable, deterministic random numbers with the system's range rules, in two faces over one
// generator:
//   SystemRandom  the runtime's instance class: Next() in [0, int max), Next(max) in [0, max),
//                 Next(min, max) in [min, max), NextDouble() in [0, 1).
//   Random        the engine's static class: Range(int, int) excludes max and answers min when
//                 max <= min; Range(float, float) and value include both ends.
// The generator is xoshiro128** with its state filled by splitmix64: small, fast, and the same
// integer sequence for a seed on every machine.

#include <array>
#include <cstdint>

#include "platform/engine/maths/MathTypes.h"

namespace ZRCore {

class RandomGenerator {
public:
    explicit constexpr RandomGenerator(std::uint64_t seed) noexcept {
        for (std::size_t i = 0; i < m_state.size(); i += 2) {
            const std::uint64_t word = SplitMix64(seed);
            m_state[i] = static_cast<std::uint32_t>(word);
            m_state[i + 1] = static_cast<std::uint32_t>(word >> 32);
        }
    }

    [[nodiscard]] std::uint32_t NextUInt32() noexcept;
    // Uniform in [min, max) without modulo bias; min < max.
    [[nodiscard]] std::int32_t NextInt(std::int32_t min, std::int32_t max) noexcept;

private:
    // Splitmix64's outputs for distinct steps differ, so two of them never leave the state all zero.
    static constexpr std::uint64_t SplitMix64(std::uint64_t& x) noexcept {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::array<std::uint32_t, 4> m_state{};
};

class SystemRandom {
public:
    // Each unseeded instance takes the next seed of a process-wide sequence: runs repeat, and
    // instances made together still differ.
    SystemRandom() noexcept;
    explicit SystemRandom(int seed) noexcept;

    [[nodiscard]] int Next() noexcept;
    // Throws ArgumentOutOfRangeException when max < 0.
    [[nodiscard]] int Next(int max);
    // Throws ArgumentOutOfRangeException when min > max; answers min when they are equal.
    [[nodiscard]] int Next(int min, int max);
    [[nodiscard]] double NextDouble() noexcept;

private:
    RandomGenerator m_generator;
};

// The state starts from a fixed seed, so that headless runs repeat; a host that wants variety
// calls InitState. Not thread-safe: like the engine's own, it belongs to the main thread.
class Random {
public:
    static void InitState(int seed) noexcept;

    [[nodiscard]] static int Range(int min, int max) noexcept;
    [[nodiscard]] static float Range(float min, float max) noexcept;
    [[nodiscard]] static float value() noexcept;
    [[nodiscard]] static engine::Vector2 insideUnitCircle() noexcept;
    [[nodiscard]] static engine::Vector3 insideUnitSphere() noexcept;
    [[nodiscard]] static engine::Vector3 onUnitSphere() noexcept;
    [[nodiscard]] static engine::Quaternion rotation() noexcept;
};

}  // namespace ZRCore
