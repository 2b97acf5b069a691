/*
 * Gives the analytics tests a shared base in which time moves only when a test calls Advance and
 * sent events can be read back from memory. SetUp prepares the engine, preferences, clock and save
 * data, but publishes nothing. A test then calls PublishCore if it needs the save buckets, and
 * StartAnalytics to connect the manager to a RecordingProvider. Events sent through the manager
 * end up in that provider's vectors.
 */
#pragma once
// Analytics tests on a running engine with a real preferences file, the SDK's buckets registered,
// a fixed device clock, and the facade's core and analytics parts published on demand. A recording
// provider keeps every event table it receives.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/BaseSchema.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/CoreRequests/CoreRequestsHandler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/TempFolder.h"

namespace zrtest {

class RecordingProvider final : public ZRAnalytics::Analytics::BaseProvider {
public:
    void StartSession() override {}
    void FlushSession() override { ++flushes; }
    void LogEventInternal(ZRAnalytics::Analytics::SentEvent& event) override {
        // Throws before anything is stored, so a provider set to fail records neither table nor
        // name.
        if (throwOnEvent) throw std::runtime_error("provider fault");
        // Both vectors grow together, so the same index in events and names belongs to the same
        // event.
        events.push_back(event.KeepTable());
        names.push_back(event.Event().EventName());
    }

    [[nodiscard]] int Count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    std::vector<ZRAnalytics::Analytics::ParameterTable> events;
    std::vector<std::string> names;
    int flushes = 0;
    bool throwOnEvent = false;
};

class AnalyticsFixture : public EngineTest {
protected:
    void SetUp() override {
        // Network time reaches the main thread through the dispatcher.
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        // The dispatcher hook above has to be registered before the base class brings the engine
        // up.
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::Application::SetPersistentDataPath(m_folder.Path().string());
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        // The clock value is static and outlives each fixture object, so it is set back here;
        // otherwise one test's Advance calls would shift the next test's start time.
        s_now = START_MS;
        ZRCore::Utils::TimeUtils::SetClock(&FixedClock);
        m_saveData.Initialise(nullptr, {}, nullptr);
    }
    // The clock and the preferences are static state that the fixture's destruction would not
    // undo. The preferences are closed while m_folder, which holds their file, still exists.
    void TearDown() override {
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        engine::PlayerPrefs::Close();
        EngineTest::TearDown();
    }

    // The core part with the request queue (null: none).
    void PublishCore(ZRCore::CoreRequests::CoreRequestsHandler* requests = nullptr) {
        ZRCore::Umbrella::InitialiseCoreUmbrella(requests, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
    }
    void PublishAnalytics() { ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&m_manager, &m_validator); }
    // Publishes the analytics part and initialises the manager with the recording provider.
    RecordingProvider& StartAnalytics(ZRAnalytics::Analytics::BaseProvider* provider = nullptr) {
        PublishAnalytics();
        m_recorder = engine::GameObject::Create("Recorder")->AddComponent<RecordingProvider>();
        // Without an argument the recorder is the manager's first provider. With one, the given
        // provider comes first and the recorder is registered after it, so both receive events.
        m_manager.Initialize({}, provider ? provider : m_recorder);
        if (provider) m_manager.RegisterProvider(m_recorder);
        return *m_recorder;
    }

    static void Advance(std::int64_t ms) { s_now += ms; }
    [[nodiscard]] static std::int64_t Now() { return s_now; }

    static constexpr std::int64_t START_MS = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC

    // Declared first and therefore destroyed last, after the other members.
    TempFolder m_folder;
    SdkLogCapture m_sdkLog;
    ZRCore::SaveData::SaveDataManager m_saveData;
    ZRAnalytics::Analytics::EventValidator m_validator;
    ZRAnalytics::Analytics::AnalyticsManager m_manager;
    // Stays null until StartAnalytics runs; tests that create their own providers do not use it.
    RecordingProvider* m_recorder = nullptr;

private:
    // A static function, because SetClock is given a plain function address and no fixture object.
    static ZRCore::Utils::DateTime FixedClock() noexcept {
        return ZRCore::Utils::DateTime(std::chrono::milliseconds(s_now.load()));
    }
    // Atomic so that a clock read on another thread does not race with Advance.
    static inline std::atomic<std::int64_t> s_now{START_MS};
};

}  // namespace zrtest
