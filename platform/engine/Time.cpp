/*
 * Keeps all frame clocks in one file-level Clock that the getters read and TimeDriver advances.
 * BeginFrame moves the frame clocks on once; the loop then calls BeginFixedStep until it answers
 * false, pairing each true answer with EndFixedStep. While a step is open, deltaTime and time
 * switch to the fixed values. Clocks accumulate as doubles and are narrowed to float only when
 * read, so rounding does not build up over a long run.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace engine {
namespace {
constexpr float kDefaultFixedDeltaTime = 0.02f;
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
// Share of the gap closed each frame: a smoothed 0.010 s followed by a 0.020 s frame gives 0.010 +
// 0.010 * 0.2 = 0.012 s.
constexpr double kSmoothing = 0.2;

struct Clock {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double smoothDelta = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock s_clock;
}  // namespace

float Time::deltaTime() noexcept {
    return s_clock.inFixedStep ? s_clock.fixedDeltaTime : static_cast<float>(s_clock.delta);
}
float Time::unscaledDeltaTime() noexcept { return static_cast<float>(s_clock.unscaledDelta); }
float Time::smoothDeltaTime() noexcept { return static_cast<float>(s_clock.smoothDelta); }
float Time::time() noexcept { return static_cast<float>(timeAsDouble()); }
float Time::unscaledTime() noexcept { return static_cast<float>(s_clock.unscaledTime); }
float Time::fixedTime() noexcept { return static_cast<float>(s_clock.fixedTime); }
float Time::realtimeSinceStartup() noexcept { return static_cast<float>(s_clock.realtime); }
float Time::fixedDeltaTime() noexcept { return s_clock.fixedDeltaTime; }
float Time::maximumDeltaTime() noexcept { return kMaximumDeltaTime; }
float Time::timeScale() noexcept { return s_clock.timeScale; }
int Time::frameCount() noexcept { return s_clock.frameCount; }
bool Time::inFixedTimeStep() noexcept { return s_clock.inFixedStep; }
double Time::timeAsDouble() noexcept { return s_clock.inFixedStep ? s_clock.fixedTime : s_clock.time; }
double Time::unscaledTimeAsDouble() noexcept { return s_clock.unscaledTime; }
double Time::realtimeAsDouble() noexcept { return s_clock.realtime; }

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too. Zero is allowed and stops scaled time.
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time scale must be a number of at least 0; it stays unchanged.");
        return;
    }
    s_clock.timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    // NaN is refused here as well. A step of zero would never move fixedTime forward, so
    // BeginFixedStep could answer true without end.
    if (!(seconds > 0.0f)) {
        Debug::LogError("The fixed time step must be more than 0 s; it stays unchanged.");
        return;
    }
    s_clock.fixedDeltaTime = seconds;
}

namespace detail {

void TimeDriver::BeginFrame(double unscaledSeconds, double realtime) {
    // A 2 s stall counts as a third of a second, which limits how many fixed steps can fall due
    // after it, and a negative duration counts as 0. Only realtime is taken as given, so it can
    // run ahead of unscaledTime.
    const double unscaled = std::clamp(unscaledSeconds, 0.0, static_cast<double>(kMaximumDeltaTime));
    ++s_clock.frameCount;
    s_clock.realtime = realtime;
    s_clock.unscaledDelta = unscaled;
    s_clock.unscaledTime += unscaled;
    // The scale is applied after the cap, so a scale of 2 can give a delta above maximumDeltaTime.
    s_clock.delta = unscaled * s_clock.timeScale;
    s_clock.time += s_clock.delta;
    // The first frame has no history to smooth against.
    s_clock.smoothDelta =
        s_clock.frameCount == 1 ? s_clock.delta : s_clock.smoothDelta + (s_clock.delta - s_clock.smoothDelta) * kSmoothing;
}

bool TimeDriver::BeginFixedStep() {
    // A little tolerance keeps an exact multiple of the step (50 steps in 1 s) from losing its
    // last step to rounding in the accumulated clocks.
    constexpr double kTolerance = 1e-7;
    // fixedTime chases the scaled clock and the remainder carries over. With a 0.02 s step and
    // time at 0.05 s, steps run to 0.02 and 0.04; the next would end at 0.06, so it waits for a
    // later frame.
    if (s_clock.fixedTime + s_clock.fixedDeltaTime > s_clock.time + kTolerance) return false;
    s_clock.fixedTime += s_clock.fixedDeltaTime;
    s_clock.inFixedStep = true;
    return true;
}

void TimeDriver::EndFixedStep() { s_clock.inFixedStep = false; }

// Also returns the time scale and fixed step to their defaults, and frameCount to 0.
void TimeDriver::Reset() { s_clock = Clock{}; }

}  // namespace detail
}  // namespace engine
