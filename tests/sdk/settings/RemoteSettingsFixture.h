#pragma once
// The remote configuration against its stand-in: the SDK's log, a loading manager, a data folder of
// the test's own and a device clock that the test moves. RemoteSettingsFixture adds the settings
// flow: a resources folder of the test's own, the vendor's services and the boot object with the
// server component.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseManager.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/RemoteConfigManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/TempFolder.h"

namespace zrtest {

class RemoteConfigFixture : public EngineTest {
protected:
    static constexpr std::int64_t START_MS = 1'700'000'000'000;

    void SetUp() override {
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::Application::SetPersistentDataPath(m_dataFolder.Path().string());
        s_nowMs = START_MS;
        ZRCore::Utils::TimeUtils::SetClock(&DeviceClock);
        ZRCore::Umbrella::InitialiseLoading(&m_loading);
        Service().SetFetchLatencyFrames(0);
    }
    void TearDown() override {
        ZRCore::Umbrella::InitialiseLoading(nullptr);
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        EngineTest::TearDown();
    }

    [[nodiscard]] static vendors::remoteconfig::RemoteConfig& Service() {
        return *vendors::remoteconfig::RemoteConfig::DefaultInstance();
    }
    static void Advance(std::int64_t ms) noexcept { s_nowMs += ms; }

    // The fetch runs on a worker, so frames alone may outrun it: a little real time passes too.
    static bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 3000 && !condition(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    TempFolder m_dataFolder;
    SdkLogCapture m_sdkLog;
    ZRCore::Loading::LoadingManager m_loading;
    int m_updates = 0;
    ZRCore::Subscription m_updated =
        ZRFirebase::RemoteConfigManager::OnRemoteConfigUpdated().Subscribe([this] { ++m_updates; });

private:
    static inline std::atomic<std::int64_t> s_nowMs = START_MS;
    static ZRCore::Utils::DateTime DeviceClock() noexcept {
        return ZRCore::Utils::DateTime(
            std::chrono::duration_cast<ZRCore::Utils::Ticks>(std::chrono::milliseconds(s_nowMs.load())));
    }
};

class RemoteSettingsFixture : public RemoteConfigFixture {
protected:
    // Past the remote configuration's refetch cooldown.
    static constexpr std::int64_t AN_HOUR_LATER_MS = 3'600'001;

    void SetUp() override {
        RemoteConfigFixture::SetUp();
        m_firebase.emplace();
        m_server = engine::GameObject::Create("Boot")->AddComponent<ZRFirebase::FirebaseServerManager>();
    }

    static void SetRemote(std::string key, std::string text) {
        Service().SetServerValue(std::move(key), std::move(text));
    }

    // The launch's server step; answers whether the first remote update arrived.
    [[nodiscard]] bool StartOnline() {
        m_server->Initialise(m_server, nullptr);
        return RunUntil([this] { return m_updates == 1; });
    }
    // An hour later the application resumes and fetches again; answers whether that update arrived.
    [[nodiscard]] bool NextRemoteUpdate() {
        const int expected = m_updates + 1;
        Advance(AN_HOUR_LATER_MS);
        m_server->DoOnApplicationPause(true);
        m_server->DoOnApplicationPause(false);
        return RunUntil([this, expected] { return m_updates == expected; });
    }
    static void CompleteLoading() { ZRCore::Loading::LoadingManager::OnLoadingCompleted().Invoke(); }

    TempAssetsFolder m_assets;
    std::optional<ZRFirebase::FirebaseManager> m_firebase;
    ZRFirebase::FirebaseServerManager* m_server = nullptr;
};

}  // namespace zrtest
