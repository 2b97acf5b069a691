#pragma once
// The kit's meta-game over real save data: the gameplay-submodule and tournament buckets on a
// preferences file, the facade's core part with usage statistics and a core UI whose canvas is
// also the gameplay canvas, the shipped texts, recorded analytics, a bank in the empty (default) currency and a
// device clock that only the test moves. Restart is a new launch
// over the same file: what was saved survives, what was not is lost, and the kit's singletons are
// made again.

#include <memory>
#include <optional>
#include <string>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Tournaments/TournamentManagerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "tests/kit/KitCoreUI.h"
#include "tests/sdk/economy/EconomyFixture.h"

namespace zrtest {

class KitSaveDataFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        m_ui.Initialise();
        Launch();
    }
    void TearDown() override {
        ZRCore::Umbrella::Withdraw();
        m_launch.reset();
        EconomyFixture::TearDown();
    }

    // Destroys the named singletons' objects first, so that the next use makes them again.
    template <typename... Singletons>
    void Restart() {
        (DestroySingleton<Singletons>(), ...);
        ZRCore::Umbrella::Withdraw();
        m_launch.reset();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(m_prefsFile);
        Launch();
    }

    [[nodiscard]] ZRGameCore::Bank::LocalBank& Bank() { return m_launch->bank; }

private:
    class KitBuckets final : public ZRCore::SaveData::SaveDataManager::IDelegate {
    public:
        void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
            saveDataManager.RegisterBucket<BucketGameplaySubmodule>();
            ZRGameplay::TournamentManagerBase::RegisterBucket(saveDataManager);
        }
    };

    struct Launched {
        ZRCore::SaveData::SaveDataManager saveData;
        ZRCore::Stats::UseStatsManager useStats{[] { return std::optional<std::string>(); }};
        ZRGameCore::Bank::LocalBank bank;
    };

    void Launch() {
        m_launch = std::make_unique<Launched>();
        m_launch->saveData.Initialise(&m_buckets, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_launch->saveData, nullptr, &m_launch->useStats, nullptr,
                                                 &m_ui.CoreUI(), nullptr, nullptr, nullptr, nullptr, nullptr);
        ZRCore::Umbrella::Core()->SetGameplayCanvas(m_ui.Canvas());
        ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&m_analytics, nullptr);
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(nullptr, &m_launch->bank);
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_ui.Texts());
    }

    template <typename Singleton>
    static void DestroySingleton() {
        if (Singleton::Exist()) engine::Object::DestroyImmediate(Singleton::Instance()->gameObject());
    }

    KitCoreUI m_ui;
    KitBuckets m_buckets;
    std::unique_ptr<Launched> m_launch;
};

}  // namespace zrtest
