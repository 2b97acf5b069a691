#include "PatrolHost.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "BootReport.h"
#include "DeploymentConfig.h"
#include "VendorRecords.h"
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
#include "sdk/services/Time/NTPServerTimeManager.h"

namespace {
constexpr const char* kPreferencesFile = "preferences.db";
// The accept button of the terms-of-use pop-up, wherever the pop-up is shown.
constexpr std::string_view kTermsOfUseAccept = "/AcceptButton";
// An offline device reaches no time server; asking the discard port of this machine fails at once
// instead of looking the deployment's server name up on a network the device does not have.
const ZRCore::Utils::NTPServer kOfflineTimeServer{"127.0.0.1", 9};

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

// The phone's part: the game loses focus and is paused, as on a trip to the home screen or before
// the system closes it.
void GoToBackground() {
    engine::Engine::SetFocus(false);
    engine::Engine::SetPause(true);
}

void ComeBack() {
    engine::Engine::SetPause(false);
    engine::Engine::SetFocus(true);
}
}  // namespace

PatrolHost::PatrolHost(PatrolOptions options) : m_options(std::move(options)) {}

int PatrolHost::Run() {
    const auto deployment = DeploymentConfig::Read(m_options.deploymentFile.value_or(DeploymentConfig::DefaultFile()));
    if (const auto* problem = std::get_if<std::string>(&deployment)) {
        std::fprintf(stderr, "patrol: %s\n", problem->c_str());
        return 2;
    }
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
    std::get<DeploymentConfig>(deployment).Apply();
    if (m_options.offline) {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        ZRCore::Utils::NTPServerTimeManager::SetServer(kOfflineTimeServer);
    }
    if (m_options.remoteValuesFile)
        vendors::remoteconfig::RemoteConfig::DefaultInstance()->SetServerValuesFile(*m_options.remoteValuesFile);
    VendorRecords::Open(dataFolder);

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
    // A stop asked for at any time from here on ends the run as the player's quit does.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    engine::Engine::Start(engineOptions);

    bool termsAnswered = false;
    auto nextPause = m_options.pauseAt.begin();
    for (int frame = 0; !s_stopRequested && !engine::Application::IsQuitRequested() && !report.StartupFailure();
         ++frame) {
        if (m_options.frames ? frame >= *m_options.frames : engine::Time::unscaledTime() >= m_options.seconds.value_or(PatrolOptions::DEFAULT_SECONDS))
            break;
        engine::Engine::RunFrame();
        // The boot scene wakes in the first frame, and with it the launch sequence; then the phone
        // gives the game focus.
        if (frame == 0) {
            report.PrintLaunch();
            engine::Engine::SetFocus(true);
            report.PrintResume();
        }
        for (; nextPause != m_options.pauseAt.end() && *nextPause <= engine::Time::unscaledTime(); ++nextPause) {
            GoToBackground();
            report.PrintPause(engine::PlayerPrefs::Save());
            ComeBack();
            report.PrintResume();
        }
        if (!termsAnswered && !report.LoadingCompleted() && AcceptTermsOfUse()) {
            termsAnswered = true;
            std::printf("terms of use accepted for the player at %.2f s\n", engine::Time::unscaledTime());
        }
    }
    // The end of a run on a phone: to the background (which saves), then the quit fan-out, which
    // writes the changed buckets; the engine writes the preferences once more.
    GoToBackground();
    report.PrintPause(engine::PlayerPrefs::Save());
    engine::Engine::Stop();
    report.PrintQuit(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    VendorRecords::Close();

    if (const auto& failure = report.StartupFailure()) {
        std::fprintf(stderr, "patrol: start-up failed (%s): %s\n", failure->context.c_str(), failure->message.c_str());
        return 3;
    }
    return 0;
}
