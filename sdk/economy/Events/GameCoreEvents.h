#pragma once
// The game core's publish and subscribe hub: game starts, stage and level milestones, level
// generation, bank balances, the coin counter's visibility and progress rewards.
//
// Each event is raised synchronously on the raiser's thread, in subscription order; raising an
// event without subscribers does nothing. A handler that throws stops the rest and the exception
// reaches the raiser.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Event.h"
#include "sdk/economy/Interface/IProgressRewardable.h"

namespace ZRGameCore::Events {

class GameCoreEvents {
public:
    GameCoreEvents() = delete;

    // The last stage of a level completed; the level index has already moved on to the next level.
    [[nodiscard]] static ZRCore::Event<>& LevelCompleted();
    [[nodiscard]] static ZRCore::Event<>& GameStageStarted();
    // The game's own level completion, before the progress manager hears of it.
    [[nodiscard]] static ZRCore::Event<>& GameplayLevelCompleted();
    [[nodiscard]] static ZRCore::Event<>& GameplayStageComplete();
    [[nodiscard]] static ZRCore::Event<>& GameOver();
    [[nodiscard]] static ZRCore::Event<>& GameRestarted();
    [[nodiscard]] static ZRCore::Event<>& GameStarted();
    [[nodiscard]] static ZRCore::Event<>& LevelGeneratedEvent();
    // A balance changed: the new total, the currency id and the difference.
    [[nodiscard]] static ZRCore::Event<std::int64_t, const std::string&, std::int64_t>& MoneyValueChanged();
    // The coin counter of the currency (id) shows (true) or hides.
    [[nodiscard]] static ZRCore::Event<const std::string&, bool>& BankVisibilityToggleEvent();
    [[nodiscard]] static ZRCore::Event<IProgressRewardable*>& NewProgressRewardable();
    [[nodiscard]] static ZRCore::Event<>& GameStageCompleted();
    [[nodiscard]] static ZRCore::Event<>& GameStageFailed();

    static void SendLevelCompletedEvent();
    static void SendGameStageStartedEvent();
    static void SendGameplayLevelCompletedEvent();
    static void SendGameplayStageCompleteEvent();
    static void SendGameOverEvent();
    static void SendGameRestartedEvent();
    static void SendGameStartedEvent();
    static void SendLevelGeneratedEvent();
    // rewardAmount is the new total; an absent currency id reaches the subscribers as empty text.
    static void SendMoneyValueChanged(std::int64_t rewardAmount, const std::optional<std::string>& currencyID,
                                      std::int64_t diffAmount);
    static void SendBankVisibilityToggleEvent(const std::string& currencyID, bool visible);
    static void SendNewProgressRewardable(IProgressRewardable* progressRewardable);
    static void SendGameStageCompletedEvent();
    static void SendGameStageFailedEvent();
};

}  // namespace ZRGameCore::Events
