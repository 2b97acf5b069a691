#pragma once
// An economy test: the save buckets on a real preferences file, the facade's core part with the
// usage statistics and its analytics part recording every event, and a device clock that only the
// test moves.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/sdk/economy/RecordingAnalytics.h"

namespace zrtest {

class EconomyFixture : public SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        s_now = 1'700'000'000'000;
        ZRCore::Utils::TimeUtils::SetClock(&Clock);
    }
    void TearDown() override {
        ZRCore::Utils::TimeUtils::SetClock(nullptr);
        SaveDataFixture::TearDown();
    }

    // Loads the buckets from the preferences file and publishes the facade's parts. Once a process.
    void StartServices(ZRCore::SaveData::SaveDataManager::IDelegate* gameSaveData = nullptr) {
        m_saveData.Initialise(gameSaveData, {}, nullptr);
        m_useStats = std::make_unique<ZRCore::Stats::UseStatsManager>([] { return std::optional<std::string>(); });
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, m_useStats.get(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&m_analytics, nullptr);
    }

    static void Advance(std::int64_t milliseconds) { s_now += milliseconds; }

    ZRCore::SaveData::SaveDataManager m_saveData;
    std::unique_ptr<ZRCore::Stats::UseStatsManager> m_useStats;
    RecordingAnalytics m_analytics;

private:
    static ZRCore::Utils::DateTime Clock() noexcept {
        return ZRCore::Utils::DateTime(ZRCore::Utils::Ticks(s_now * 10'000));
    }

    static inline std::int64_t s_now = 0;
};

}  // namespace zrtest
