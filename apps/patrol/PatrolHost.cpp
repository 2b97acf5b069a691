#include "apps/patrol/PatrolHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/os/Files.h"
#include "sdk/core/Utils/ActionsDispatcher.h"

namespace {
constexpr const char* kBootScene = "Boot";
constexpr const char* kPreferencesFile = "preferences.db";

std::atomic<bool> s_stopRequested{false};

void RequestStop(int) { s_stopRequested = true; }
}  // namespace

PatrolHost::PatrolHost(PatrolOptions options) : m_options(std::move(options)) {}

int PatrolHost::Run() {
    const auto dataFolder =
        m_options.dataFolder.empty() ? platform::Files::DefaultPersistentDataPath() : m_options.dataFolder;
    const auto cacheFolder = platform::Files::DefaultTemporaryCachePath();
    if (!platform::Files::CreateDirectories(dataFolder)) {
        std::fprintf(stderr, "patrol: cannot create the data folder %s\n", dataFolder.c_str());
        return 1;
    }
    platform::Files::CreateDirectories(cacheFolder);
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::Application::SetTemporaryCachePath(cacheFolder.string());
    engine::PlayerPrefs::Open(dataFolder / kPreferencesFile);

    // The boot scene is empty until the SDK's start-up component lives in it.
    engine::SceneRegistry::Register(kBootScene, [] {});
    // The dispatcher exists before any scene wakes: start-up code already posts through it.
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);

    engine::EngineOptions engineOptions;
    engineOptions.clock = m_options.frames ? engine::FrameClock::Simulated : engine::FrameClock::WallClock;
    engine::Engine::Start(engineOptions);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    for (int frame = 0; !s_stopRequested && !engine::Application::IsQuitRequested(); ++frame) {
        if (m_options.frames && frame >= *m_options.frames) break;
        engine::Engine::RunFrame();
    }
    engine::Engine::Stop();
    // The engine writes the preferences once more at quit.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    return 0;
}
