#pragma once
// The cosmetics over real services: the kit's buckets on a real preferences file, the bank that
// keeps its balances in the game-core bucket, the progress manager and the analytics log. Catalogue
// builds records in code; StartManager wakes a manager with them and runs its first frame.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/ObjectCustomisation/BucketObjectCustomisation.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace zrtest {

// The kit's cosmetics buckets, and whatever buckets of its own a game's test adds.
class KitBuckets : public ZRCore::SaveData::SaveDataManager::IDelegate {
public:
    using Registration = std::function<void(ZRCore::SaveData::SaveDataManager&)>;

    void RegisterProjectBuckets(ZRCore::SaveData::SaveDataManager& saveDataManager) override {
        saveDataManager.RegisterBucket<BucketObjectCustomisation>();
        saveDataManager.RegisterBucket<BucketGameplaySubmodule>();
        if (m_more) m_more(saveDataManager);
    }
    void AlsoRegister(Registration more) { m_more = std::move(more); }

private:
    Registration m_more;
};

// An item's price and flags.
struct ItemSpec {
    std::int32_t price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;
    bool isRandomUnlock = false;
};

class CosmeticsFixture : public EngineTest {
protected:
    using Manager = ZRGameplay::ObjectCustomisationManager;
    using Item = std::shared_ptr<ZRGameplay::ObjectCustomisationItemData>;
    using Category = std::shared_ptr<ZRGameplay::ObjectCustomisationCategoryData>;

    // Called before SetUp, from a derived fixture's constructor.
    void AlsoRegisterBuckets(KitBuckets::Registration more) { m_buckets.AlsoRegister(std::move(more)); }

    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        OpenServices();
    }
    void TearDown() override {
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    Category AddCategory(const std::string& clientID, bool multiEquip = false, std::vector<std::int32_t> prices = {}) {
        auto category = std::make_shared<ZRGameplay::ObjectCustomisationCategoryData>();
        category->clientID = clientID;
        category->multiEquipInSameCategory = multiEquip;
        category->randomUnlockPrices = std::move(prices);
        m_categories.push_back(category);
        return category;
    }
    Item AddItem(const std::string& clientID, const Category& category, ItemSpec spec = ItemSpec()) {
        auto item = std::make_shared<ZRGameplay::ObjectCustomisationItemData>();
        item->clientID = clientID;
        item->SetCategory(category);
        item->price = spec.price;
        item->isRewardVideo = spec.isRewardVideo;
        item->isDefault = spec.isDefault;
        item->isRandomUnlock = spec.isRandomUnlock;
        m_items.push_back(item);
        return item;
    }

    // The catalogue on a manager that wakes now, with what configure sets on the scene object too;
    // its set-up runs in the frame that follows.
    Manager& StartManager(bool equipAsSingleCategory = false, const std::function<void(Manager&)>& configure = {}) {
        WakeManager(equipAsSingleCategory, configure);
        RunFrames(1);
        return *Manager::Instance();
    }
    // The catalogue on a manager that wakes now, before the frame that reads the save.
    engine::GameObject& WakeManager(bool equipAsSingleCategory = false,
                                    const std::function<void(Manager&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create("ObjectCustomisationManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<Manager>();
        manager->SetCategoryOrder(m_categories);
        manager->SetItemsOrder(m_items);
        manager->SetShowDefaultItems(true);
        manager->SetEquipAsSingleCategory(equipAsSingleCategory);
        if (configure) configure(*manager);
        object->SetActive(true);
        return *object;
    }

    void SetBalance(std::int64_t money) { m_bank.OverrideMoney(money, ""); }
    [[nodiscard]] std::int64_t Balance() const { return m_bank.FetchCurrentMoney(""); }

    [[nodiscard]] static std::vector<std::string> Equipped() { return Manager::Instance()->GetEquippedItemsClientIDs(); }

    TempFolder m_folder;
    ZRCore::SaveData::SaveDataManager m_saveData;
    std::unique_ptr<ZRCore::Stats::UseStatsManager> m_useStats;
    std::optional<ZRGameCore::Progress::ProgressManager> m_progress;
    ZRGameCore::Bank::LocalBank m_bank;
    std::optional<AnalyticsEventLog> m_analytics;
    std::vector<Category> m_categories;
    std::vector<Item> m_items;

private:
    void OpenServices() {
        m_saveData.Initialise(&m_buckets, {}, nullptr);
        m_useStats = std::make_unique<ZRCore::Stats::UseStatsManager>([] { return std::optional<std::string>(); });
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, m_useStats.get(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_progress.emplace();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(&*m_progress, &m_bank);
        m_analytics.emplace();
    }

    KitBuckets m_buckets;
};

}  // namespace zrtest
