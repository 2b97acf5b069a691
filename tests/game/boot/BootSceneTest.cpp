// The boot scene's configuration as the launch sequence uses it: once loading has completed in the
// game scene, what the run needs has survived the boot scene, and the boot scene's own settings
// are gone with it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/notifications/LocalNotifications.h"
#include "platform/vendors/notifications/PermissionRequest.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/SaveData/PushNotificationsBucket.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/VornaMarketAccess.h"
#include "sdk/economy/Bank/VornaBank.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

class BootSceneTest : public zrtest::OfflineBootTest {
protected:
    // Boots into the game scene, accepting the terms of use as the player would.
    static bool BootIntoTheGame() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        return zrtest::RunFramesUntil([] {
            zrtest::AcceptTermsOfUse();
            return zrtest::LoadingCompleted();
        });
    }
};

TEST_F(BootSceneTest, WhatTheRunNeedsOutlivesTheBootScene) {
    ASSERT_TRUE(BootIntoTheGame());

    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GameScene::NAME);
    EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr);
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    EXPECT_NE(core->GetCoreCanvas(), nullptr);
    EXPECT_NE(core->GetGameplayCanvas(), nullptr);
    EXPECT_EQ(core->GetBackendName(), "Firebase");
    // The services keep using these interfaces after the boot scene has gone.
    for (const char* path : {"Bootstrap/GameSettings", "Bootstrap/GameCoreInterface", "Bootstrap/MarketInterface",
                             "Bootstrap/RatingInterface", "Bootstrap/AnalyticsProvider"})
        EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
    // Switched on by the late step.
    EXPECT_NE(engine::GameObject::Find("Bootstrap/EventSystem"), nullptr);
    EXPECT_NE(core->GetBucket<ZRCore::SaveData::PushNotificationsBucket>(), nullptr);
    // The bank pays into the ledger of the shipped catalogue's coins.
    auto* bank = ZRCore::Umbrella::GameCore()->Bank()->BaseBank();
    ASSERT_NE(dynamic_cast<ZRVorna::VornaBank*>(bank), nullptr);
    bank->AddMoney(40, "", "", "");
    EXPECT_EQ(ZRCore::Umbrella::VornaMarket()->GetBalanceForCurrency("coin"), 40);
    EXPECT_NE(ZRCore::Umbrella::VornaMarket()->GetCurrencyWithCode("coin"), nullptr);
}

TEST_F(BootSceneTest, ThePlayerIsAskedForNotificationsOnceAndTheBackgroundSchedulesTheMessages) {
    ASSERT_TRUE(BootIntoTheGame());
    EXPECT_EQ(vendors::notifications::PermissionRequest::RequestCount(), 1);
    EXPECT_TRUE(vendors::notifications::LocalNotifications::ScheduledNotifications().empty());

    engine::Engine::SetFocus(false);
    std::vector<std::string> titles;
    for (const auto& scheduled : vendors::notifications::LocalNotifications::ScheduledNotifications())
        titles.push_back(scheduled.notification.title);
    // The core settings' messages, localised.
    EXPECT_EQ(titles, (std::vector<std::string>{"Your shift is starting", "The road misses you"}));
}

}  // namespace
