#include "apps/patrol/PatrolHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneRegistry.h"

namespace {
constexpr const char* kAppFolder = "zarrow-patrol";
constexpr const char* kBootScene = "Boot";

std::atomic<bool> s_stopRequested{false};

void RequestStop(int) { s_stopRequested = true; }

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kAppFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::filesystem::current_path() / kAppFolder;
}
}  // namespace

PatrolHost::PatrolHost(PatrolOptions options) : m_options(std::move(options)) {}

int PatrolHost::Run() {
    const auto dataFolder = m_options.dataFolder.empty() ? DefaultDataFolder() : m_options.dataFolder;
    const auto cacheFolder = std::filesystem::temp_directory_path() / kAppFolder;
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        std::fprintf(stderr, "patrol: cannot create the data folder %s: %s\n", dataFolder.c_str(), error.message().c_str());
        return 1;
    }
    std::filesystem::create_directories(cacheFolder, error);
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::Application::SetTemporaryCachePath(cacheFolder.string());

    // The boot scene is empty until the SDK's start-up component lives in it.
    engine::SceneRegistry::Register(kBootScene, [] {});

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
    return 0;
}
