#include "PatrolHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "BootReport.h"
#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/os/Files.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "sdk/core/Utils/ActionsDispatcher.h"
#include "sdk/services/Debugging/Debugger.h"

namespace {
constexpr const char* kPreferencesFile = "preferences.db";
// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view kTermsOfUseAccept = "/AcceptButton";

std::atomic<bool> s_stopRequested{false};

void RequestStop(int) { s_stopRequested = true; }

// The program has no front end yet, so it answers the terms of use for the player, by pressing the
// accept button once the pop-up offers it; without that the start-up pop-ups keep the loading
// screen of a first boot for good. Answers whether it pressed.
bool AcceptTermsOfUse() {
    for (const auto& button : engine::ui::Inspector::Buttons()) {
        if (button.interactable && button.path.ends_with(kTermsOfUseAccept)) {
            return engine::ui::Inspector::Click(button.path);
        }
    }
    return false;
}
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
    if (m_options.offline) engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    if (m_options.remoteValuesFile)
        vendors::remoteconfig::RemoteConfig::DefaultInstance()->SetServerValuesFile(*m_options.remoteValuesFile);

    ZRCore::Subscription logLines;
    if (m_options.log) {
        logLines = ZRCore::Debugging::Debugger::LineWritten().Subscribe(
            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }

    BootScene::Register();
    GameScene::Register();
    // The dispatcher exists before any scene wakes: start-up code already posts through it.
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);

    std::printf("data folder %s\n", dataFolder.c_str());
    BootReport report;
    engine::EngineOptions engineOptions;
    engineOptions.clock = engine::FrameClock::Simulated;
    engineOptions.firstScene = std::string(BootScene::NAME);
    engine::Engine::Start(engineOptions);

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    bool termsAnswered = false;
    for (int frame = 0; !s_stopRequested && !engine::Application::IsQuitRequested() && !report.StartupFailure();
         ++frame) {
        if (m_options.frames ? frame >= *m_options.frames : engine::Time::unscaledTime() >= m_options.seconds) break;
        engine::Engine::RunFrame();
        // The boot scene wakes in the first frame, and with it the launch sequence.
        if (frame == 0) report.PrintLaunch();
        if (!termsAnswered && !report.LoadingCompleted() && AcceptTermsOfUse()) {
            termsAnswered = true;
            std::printf("terms of use accepted for the player at %.2f s\n", engine::Time::unscaledTime());
        }
    }
    // The quit fan-out writes the changed buckets; the engine writes the preferences once more.
    engine::Engine::Stop();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();

    if (const auto& failure = report.StartupFailure()) {
        std::fprintf(stderr, "patrol: start-up failed (%s): %s\n", failure->context.c_str(), failure->message.c_str());
        return 3;
    }
    return 0;
}
