#pragma once
// The frame loop. The host (the game program, a test) starts the engine, runs frames, delivers
// focus, pause and quit, and stops it. Each frame, in order:
//   time, input, work posted from other threads, finished HTTP requests, early hooks,
//   scene loads and unloads requested in earlier frames (their objects wake here),
//   Start, fixed steps (FixedUpdate, fixed-step hooks such as physics, WaitForFixedUpdate
//   routines) as often as the fixed step fits, Update, routines, after-update hooks
//   (animators), LateUpdate, end-of-frame routines, destruction.

#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace engine {

enum class FrameClock {
    Simulated,  // every frame lasts EngineOptions::frameSeconds: deterministic, as fast as possible
    WallClock,  // frames last what they take, paced to the target frame rate
};

struct EngineOptions {
    FrameClock clock = FrameClock::Simulated;
    float frameSeconds = 1.0f / 60.0f;
    // Loaded in the first frame: this scene, or else the first of the build list, if any.
    std::string firstScene;
};

class Engine {
public:
    // Runs the start-up hooks (before any scene wakes) and requests the first scene.
    static void Start(const EngineOptions& options = {});
    static void RunFrame();
    static void RunFrames(int count);
    // Runs frames until `seconds` of unscaled frame time have passed.
    static void RunFor(float seconds);
    // Quit fan-out (OnApplicationQuit, Application::quitting), then destroys every object and
    // forgets scenes, pending loads, time, input and draw requests, so that a new Start begins from
    // nothing.
    static void Stop();
    [[nodiscard]] static bool IsRunning() noexcept;

    // Host deliveries: focus and pause reach every active behaviour.
    static void SetFocus(bool hasFocus);
    static void SetPause(bool paused);

    // Work the engine runs once when it starts, before the first scene loads (the engine's
    // start-up hooks). Registered hooks stay for every later Start.
    static void AddStartupHook(std::function<void()> hook);

    // Per-frame hooks of engine services. Subscribers keep their Subscription.
    static ZRCore::Event<>& earlyUpdate();
    static ZRCore::Event<>& fixedStep();
    static ZRCore::Event<>& afterUpdate();
    // After LateUpdate, before the end-of-frame routines: where a phone would draw the frame.
    static ZRCore::Event<>& render();
};

}  // namespace engine
