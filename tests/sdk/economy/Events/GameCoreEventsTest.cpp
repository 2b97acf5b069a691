/*
 * Checks how the static game and notification events hand a send on to their subscribers,
 * including a money change without a currency.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Events/NotificationEvents.h"

namespace ZRGameCore::Events {
namespace {

// The sender may leave the currency out, but subscribers take a plain string, so nullopt arrives
// as "". A difference of 0 is delivered like any other.
TEST(GameCoreEventsTest, AMoneyChangeWithoutACurrencyIdReachesSubscribersAsEmptyText) {
    std::vector<std::string> currencies;
    const auto subscription = GameCoreEvents::MoneyValueChanged().Subscribe(
        [&currencies](std::int64_t, const std::string& currency, std::int64_t) { currencies.push_back(currency); });

    GameCoreEvents::SendMoneyValueChanged(10, std::nullopt, 10);
    GameCoreEvents::SendMoneyValueChanged(10, "coin", 0);

    EXPECT_EQ(currencies, (std::vector<std::string>{"", "coin"}));
}

// Handlers of one event run in the order they subscribed. All four write to one list, so a send
// that reached the wrong event would show up there.
TEST(GameCoreEventsTest, EachSendReachesItsOwnEventsSubscribersInOrder) {
    std::vector<std::string> heard;
    const auto first = GameCoreEvents::GameStarted().Subscribe([&heard] { heard.push_back("started 1"); });
    const auto second = GameCoreEvents::GameStarted().Subscribe([&heard] { heard.push_back("started 2"); });
    const auto over = GameCoreEvents::GameOver().Subscribe([&heard] { heard.push_back("over"); });
    const auto token = NotificationEvents::ApnsTokenReceived().Subscribe(
        [&heard](const std::string& value) { heard.push_back("token " + value); });

    GameCoreEvents::SendGameStartedEvent();
    GameCoreEvents::SendGameOverEvent();
    // Nobody listens to this event, and it must leave no trace in the list.
    GameCoreEvents::SendGameRestartedEvent();
    NotificationEvents::SendApnsTokenReceivedEvent("abc");

    EXPECT_EQ(heard, (std::vector<std::string>{"started 1", "started 2", "over", "token abc"}));
}

}  // namespace
}  // namespace ZRGameCore::Events
