/*
 * Drives the engine from one process-wide RunState: Start resets it, runs the hooks and requests a
 * scene, RunFrame advances everything by one frame, and Stop tears the state down. Each frame
 * takes its length from the chosen clock and hands it to the time driver before any other step
 * reads the time. Steps that call game code directly from here go through Guarded under the owner
 * name "Engine". The order inside RunFrame is the contract that components and hooks rely on.
 */
#include "platform/engine/Engine.h"

#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Http.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/render/Graphics.h"

namespace engine {
namespace {
using SteadyClock = std::chrono::steady_clock;

// A phone's default pace when the game sets no target frame rate.
constexpr int kDefaultWallClockFrameRate = 30;

struct RunState {
    bool running = false;
    EngineOptions options;
    // Seconds since Start: summed frame lengths on the simulated clock, measured time on the wall
    // clock.
    double realtime = 0.0;
    SteadyClock::time_point startedAt;
    SteadyClock::time_point lastFrameAt;
};

RunState s_run;

// A function-local static is built on first use, so a hook can be added during static
// initialisation of another source file.
std::vector<std::function<void()>>& StartupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// The owner named for engine steps outside any component, and for the hooks the game adds.
constexpr std::string_view kEngine = "Engine";

double SecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Advances s_run.realtime and returns the frame's length. On the wall clock it first sleeps until
// one frame period after the previous frame: at a rate of 30 that is about 33 ms, while a frame
// already 50 ms old does not wait and reports 50 ms.
double NextFrameSeconds() {
    if (s_run.options.clock == FrameClock::Simulated) {
        s_run.realtime += s_run.options.frameSeconds;
        return s_run.options.frameSeconds;
    }
    const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultWallClockFrameRate;
    const auto frameEnd = s_run.lastFrameAt + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(frameEnd);
    const auto now = SteadyClock::now();
    const double elapsed = SecondsBetween(s_run.lastFrameAt, now);
    s_run.lastFrameAt = now;
    // Measured from the start instead of summed, so rounding does not build up over many frames.
    s_run.realtime = SecondsBetween(s_run.startedAt, now);
    return elapsed;
}
}  // namespace

void Engine::Start(const EngineOptions& options) {
    // A second Start first ends the current run in full, quit messages included.
    if (s_run.running) Stop();
    s_run = RunState{};
    s_run.running = true;
    s_run.options = options;
    s_run.startedAt = s_run.lastFrameAt = SteadyClock::now();
    MainThread::Capture();
    Application::HostStart();
    for (const auto& hook : StartupHooks()) Guarded(kEngine, "a start-up hook", hook);
    if (!options.firstScene.empty()) {
        // A named scene wins over the build list; with neither, the engine runs without requesting
        // a scene.
        SceneManager::LoadScene(options.firstScene);
    } else if (!SceneRegistry::BuildList().empty()) {
        SceneManager::LoadScene(0);
    }
}

void Engine::RunFrame() {
    auto& world = detail::World::Current();
    // The frame's length first: it also moves the real-time clock that the frame then reads.
    const double frameSeconds = NextFrameSeconds();
    detail::TimeDriver::BeginFrame(frameSeconds, s_run.realtime);
    Input::BeginFrame(Time::unscaledDeltaTime());
    MainThread::RunPosted();
    Guarded(kEngine, "an HTTP completion handler", [] { Http::Poll(); });
    Guarded(kEngine, "an early-update hook", [] { earlyUpdate().Invoke(); });
    Guarded(kEngine, "loading scenes", [] { detail::SceneLoadQueue::ProcessPending(); });
    world.RunStarts();
    // Runs zero or more times a frame, as the time driver decides; the hooks and waiting routines
    // run inside the loop, once per step.
    while (detail::TimeDriver::BeginFixedStep()) {
        world.RunFixedUpdates();
        Guarded(kEngine, "a fixed-step hook", [] { fixedStep().Invoke(); });
        world.routines().Resume(detail::RoutineScheduler::Pass::FixedUpdate);
        detail::TimeDriver::EndFixedStep();
    }
    world.RunUpdates();
    world.routines().Resume(detail::RoutineScheduler::Pass::Frame);
    Guarded(kEngine, "an after-update hook", [] { afterUpdate().Invoke(); });
    world.RunLateUpdates();
    Guarded(kEngine, "a render hook", [] { render().Invoke(); });
    world.routines().Resume(detail::RoutineScheduler::Pass::EndOfFrame);
    world.EndFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Engine::RunFor(float seconds) {
    // The small tolerance absorbs rounding: without it, frame times summing to just under the
    // target would cost one extra frame. Zero or negative seconds run no frame.
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-6;
    while (Time::unscaledTimeAsDouble() < end) RunFrame();
}

void Engine::Stop() {
    auto& world = detail::World::Current();
    // Quit messages go out before the world is reset, while the objects that receive them still
    // exist.
    world.BroadcastQuit();
    Application::HostQuit();
    detail::World::Reset();
    detail::SceneLoadQueue::Reset();
    Http::Reset();
    Input::Reset();
    Graphics::Reset();
    detail::TimeDriver::Reset();
    // Cleared last, so IsRunning still answers true in quit handlers.
    s_run.running = false;
}

bool Engine::IsRunning() noexcept { return s_run.running; }

void Engine::SetFocus(bool hasFocus) {
    Application::HostSetFocus(hasFocus);
    detail::World::Current().BroadcastFocus(hasFocus);
}

void Engine::SetPause(bool paused) {
    Application::HostSetPause(paused);
    detail::World::Current().BroadcastPause(paused);
}

void Engine::AddStartupHook(std::function<void()> hook) { StartupHooks().push_back(std::move(hook)); }

ZRCore::Event<>& Engine::earlyUpdate() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& Engine::fixedStep() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& Engine::afterUpdate() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& Engine::render() {
    static ZRCore::Event<> event;
    return event;
}

}  // namespace engine
