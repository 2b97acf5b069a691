#pragma once
// Frame time. Sampled once at the start of each frame, so everything in a frame sees the same
// values; inside the fixed step, deltaTime is the fixed step and time is the fixed-step clock.

namespace engine {

class Time {
public:
    [[nodiscard]] static float deltaTime() noexcept;
    [[nodiscard]] static float unscaledDeltaTime() noexcept;
    [[nodiscard]] static float smoothDeltaTime() noexcept;
    [[nodiscard]] static float time() noexcept;
    [[nodiscard]] static float unscaledTime() noexcept;
    [[nodiscard]] static float fixedTime() noexcept;
    [[nodiscard]] static float realtimeSinceStartup() noexcept;
    [[nodiscard]] static float fixedDeltaTime() noexcept;
    [[nodiscard]] static float maximumDeltaTime() noexcept;
    [[nodiscard]] static float timeScale() noexcept;
    [[nodiscard]] static int frameCount() noexcept;
    [[nodiscard]] static bool inFixedTimeStep() noexcept;

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);

    // Precise clocks for the engine's own bookkeeping (waits compare against these).
    [[nodiscard]] static double timeAsDouble() noexcept;
    [[nodiscard]] static double unscaledTimeAsDouble() noexcept;
    [[nodiscard]] static double realtimeAsDouble() noexcept;
};

namespace detail {
// Driven by the frame loop only.
class TimeDriver {
public:
    // Starts a frame that lasted `unscaledSeconds` of real time, which the frame loop caps at the
    // maximum delta time; `realtime` is the host's clock since start-up.
    static void BeginFrame(double unscaledSeconds, double realtime);
    // Answers whether another fixed step is due and, if so, enters it.
    static bool BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};
}  // namespace detail

}  // namespace engine
