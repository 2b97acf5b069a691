// Simulated frames of a run whose time server never answers: every try times out, waits and
// starts again, as it does on a device online behind a silent server. The frame loop must never
// wait for the try's worker, so the wall time of these frames should be that of idle frames.

#include <benchmark/benchmark.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/os/UdpSocket.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Utils/ActionsDispatcher.h"

namespace {
using ZRCore::Utils::NTPServerTimeManager;

// 100 s of game time: twenty tries.
constexpr int kFrames = 6000;

void BM_FramesWithASilentTimeServer(benchmark::State& state) {
    engine::Debug::SetConsoleOutput(false);
    ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
    platform::UdpSocket silentServer;
    if (!silentServer.Bind()) {
        state.SkipWithError("no local port for the time server");
        return;
    }
    NTPServerTimeManager::SetServer({"127.0.0.1", silentServer.LocalPort()});
    for (auto _ : state) {
        engine::Engine::Start();
        {
            NTPServerTimeManager manager;
            manager.Initialise();
            engine::Engine::RunFrames(kFrames);
            manager.DoOnApplicationQuit();
        }
        engine::Engine::Stop();
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_FramesWithASilentTimeServer)->Unit(benchmark::kMillisecond);

}  // namespace
