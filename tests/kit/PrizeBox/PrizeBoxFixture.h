#pragma once
// The prize box over real services: its bucket on a preferences file, the shipped backend
// settings (edited in memory by each test through Settings()), the progress manager, a bank in
// the default currency, the shipped texts and sounds, a gameplay canvas for the chest pop-up, the
// analytics log, reward videos the test answers and a cosmetics controller of its own.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/ObjectCustomisation/InventoryItemData.h"
#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/IPrizeController.h"
#include "kit/PrizeBox/PrizeBoxTemplates.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "sdk/settings/FirebaseServerManager.h"
#include "sdk/settings/VornaGameSettings.h"
#include "sdk/settings/VornaGameSettingsManager.h"
#include "tests/kit/HeldRewardAds.h"
#include "tests/kit/KitCoreUI.h"
#include "tests/sdk/economy/EconomyFixture.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/ShippedAudio.h"

namespace zrtest {

// The game's side of the cosmetics, kept in memory: items by client id, and which are available.
class FakePrizeController final : public ZRGameplay::IPrizeController {
public:
    void AddItem(const std::string& clientID) {
        auto item = std::make_unique<InventoryItemData>();
        item->clientID = clientID;
        m_items[clientID] = std::move(item);
    }

    void SetupLockedItems(const std::vector<std::string>& lockedItems) override { locked = lockedItems; }
    [[nodiscard]] const InventoryItemData* GetNextUnlock(const std::string& nextID) override {
        const auto found = m_items.find(nextID);
        return found == m_items.end() ? nullptr : found->second.get();
    }
    void UnlockItem(const InventoryItemData& item) override { handedOver.push_back(item.clientID); }
    [[nodiscard]] bool AllPrizeItemsUnlocked(const std::vector<std::string>& items) override {
        return std::all_of(items.begin(), items.end(), [this](const std::string& id) {
            return std::find(handedOver.begin(), handedOver.end(), id) != handedOver.end();
        });
    }

    std::vector<std::string> locked;
    std::vector<std::string> handedOver;

private:
    std::map<std::string, std::unique_ptr<InventoryItemData>> m_items;
};

class PrizeBoxFixture : public EconomyFixture {
protected:
    using Manager = ZRGameplay::PrizeManager;

    void SetUp() override {
        EconomyFixture::SetUp();
        m_ui.Initialise();

        m_saveData.Initialise(&m_buckets, {}, nullptr);
        m_useStats = std::make_unique<ZRCore::Stats::UseStatsManager>([] { return std::optional<std::string>(); });
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, m_useStats.get(), nullptr,
                                                 &m_ui.CoreUI(), nullptr, nullptr, nullptr, nullptr, nullptr);
        ZRCore::Umbrella::Core()->SetGameplayCanvas(m_ui.Canvas());
        m_analyticsLog.emplace();
        m_progress.emplace();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(&*m_progress, &m_bank);
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_ui.Texts());
        auto ads = std::make_unique<HeldRewardAds>();
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        m_audio.emplace();
        ZRCore::Umbrella::InitialiseFirebaseServer(
            engine::GameObject::Create("Server")->AddComponent<ZRFirebase::FirebaseServerManager>());
        ZRCore::Umbrella::InitialiseVornaGameSettingsUmbrella(
            engine::GameObject::Create("Settings")->AddComponent<ZRVorna::VornaGameSettingsManager>());
        ZRGameplay::PrizeBoxTemplates::Register();

        // Enabled, a key every level, nine prizes of 10 to 90 and no growth per level.
        ZRVorna::PrizeBoxSettings& settings = Settings();
        settings = ZRVorna::PrizeBoxSettings();
        settings.enabled = true;
        settings.giveKeyEveryX = 1;
        settings.prizeOrder = {10, 20, 30, 40, 50, 60, 70, 80, 90};
        settings.prizeOrderScalar = 0.0f;
        settings.adLocation = "reward_prize_box";
    }
    void TearDown() override {
        ZRCore::Umbrella::Withdraw();
        EconomyFixture::TearDown();
    }

    // The settings object the prize box reads, kept in memory for the whole test.
    [[nodiscard]] static ZRVorna::PrizeBoxSettings& Settings() {
        return ZRCore::Umbrella::VornaGameSettings()->GetVornaGameSettings()->prizeBoxSettings;
    }
    [[nodiscard]] static Manager& Prizes() { return *Manager::Instance(); }
    [[nodiscard]] std::int64_t Balance() const { return m_bank.FetchCurrentMoney(""); }

    std::optional<ZRGameCore::Progress::ProgressManager> m_progress;
    ZRGameCore::Bank::LocalBank m_bank;
    HeldRewardAds* m_ads = nullptr;
    std::optional<AnalyticsEventLog> m_analyticsLog;
    std::optional<ShippedAudio> m_audio;
    FakePrizeController m_controller;

private:
    class Buckets final : public ZRCore::SaveData::SaveDataManager::IDelegate {
    public:
        void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
            saveDataManager.RegisterBucket<BucketPrizeBox>();
        }
    };

    KitCoreUI m_ui;
    Buckets m_buckets;
};

}  // namespace zrtest
