#include "PatrolHost.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include <unistd.h>

#include "AccountRun.h"
#include "AdStandIns.h"
#include "AutoplayRun.h"
#include "DataFolderLock.h"
#include "DeploymentConfig.h"
#include "InstallStorage.h"
#include "SimulatedUtcClock.h"
#include "StopRequest.h"
#include "TerminalGame.h"
#include "VendorRecords.h"
#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/maths/Random.h"
#include "platform/os/Files.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Time/NTPServerTimeManager.h"
#include "sdk/base/Utils/ActionsDispatcher.h"

namespace {
constexpr const char* PREFERENCES_FILE = "preferences.db";
// An offline device reaches no time server; asking the discard port of this machine fails at once
// instead of looking the deployment's server name up on a network the device does not have.
const ZRCore::Utils::NTPServer OFFLINE_TIME_SERVER{"127.0.0.1", 9};
}  // namespace

PatrolHost::PatrolHost(PatrolOptions options) : m_options(std::move(options)) {}

std::unique_ptr<RunMode> PatrolHost::ChooseMode(const std::filesystem::path& dataFolder,
                                                const StartupFailure& failure) const {
    if (m_options.autoplayLevels)
        return std::make_unique<AutoplayRun>(m_options, failure);
    if (isatty(STDOUT_FILENO)) return std::make_unique<TerminalGame>(m_options, failure);
    return std::make_unique<AccountRun>(m_options, dataFolder, failure);
}

int PatrolHost::Run() {
    // A stop asked for at any time from here on, start-up included, ends the run as the player's
    // quit does.
    StopRequest::CatchSignals();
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
    const DataFolderLock::Taken folderLock = DataFolderLock::Take(dataFolder);
    if (!folderLock.lock) {
        std::fprintf(stderr, "patrol: %s\n", folderLock.problem.c_str());
        return 1;
    }
    platform::Files::CreateDirectories(cacheFolder);
    engine::Application::SetPersistentDataPath(dataFolder.string());
    engine::Application::SetTemporaryCachePath(cacheFolder.string());
    const StartupFailure failure;
    const std::unique_ptr<RunMode> mode = ChooseMode(dataFolder, failure);
    // Starts from the preferences file as the last run left it, so before it is opened; goes after
    // it is closed, as it stamps the file with the instant it stopped at.
    std::optional<SimulatedUtcClock> simulatedClock;
    if (mode->Clock() == engine::FrameClock::Simulated) simulatedClock.emplace(dataFolder / PREFERENCES_FILE);
    engine::PlayerPrefs::Open(dataFolder / PREFERENCES_FILE);
    std::get<DeploymentConfig>(deployment).Apply();
    if (m_options.offline) {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        ZRCore::Utils::NTPServerTimeManager::SetServer(OFFLINE_TIME_SERVER);
    }
    if (m_options.remoteValuesFile)
        vendors::remoteconfig::RemoteConfig::DefaultInstance()->SetServerValuesFile(*m_options.remoteValuesFile);
    VendorRecords::Open(dataFolder);
    InstallStorage::Open(dataFolder);
    AdStandIns::Answer(m_options.ads);
    if (m_options.seed) ZRCore::Random::InitState(*m_options.seed);

    // What a run prints is its account; the engine's and the SDK's log lines join it only when asked.
    if (!m_options.log) engine::Debug::SetConsoleOutput(false);
    ZRCore::Subscription logLines;
    if (m_options.log) {
        logLines = ZRCore::Debugging::Debugger::LineWritten().Subscribe(
            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }

    BootScene::Register();
    GameScene::Register();
    // The dispatcher exists before any scene wakes: start-up code already posts through it.
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);

    engine::EngineOptions engineOptions;
    engineOptions.clock = mode->Clock();
    engineOptions.firstScene = std::string(BootScene::NAME);
    engine::Engine::Start(engineOptions);
    const int exitCode = mode->Play();
    // The quit fan-out writes the changed buckets; the engine writes the preferences once more.
    engine::Engine::Stop();
    mode->Quitted(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();
    VendorRecords::Close();
    InstallStorage::Close();

    if (const auto& startup = failure.Get()) {
        std::fprintf(stderr, "patrol: start-up failed (%s): %s\n", startup->context.c_str(), startup->message.c_str());
        return 3;
    }
    return exitCode;
}
