/*
 * Gives game code one send function per game-core event, each of which invokes the matching event
 * with its arguments. Listeners subscribe through the same accessors, as BaseBank does for
 * GameStarted and MoneyValueChanged, so sender and listener need not know each other.
 */
#include "sdk/economy/Events/GameCoreEvents.h"

#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameCore::Events {

// The types after an event's name are its arguments, in the order in which the send functions
// below pass them to Invoke.
ZR_HUB_EVENT(GameCoreEvents, LevelCompleted)
ZR_HUB_EVENT(GameCoreEvents, GameStageStarted)
ZR_HUB_EVENT(GameCoreEvents, GameplayLevelCompleted)
ZR_HUB_EVENT(GameCoreEvents, GameplayStageComplete)
ZR_HUB_EVENT(GameCoreEvents, GameOver)
ZR_HUB_EVENT(GameCoreEvents, GameRestarted)
ZR_HUB_EVENT(GameCoreEvents, GameStarted)
ZR_HUB_EVENT(GameCoreEvents, LevelGeneratedEvent)
ZR_HUB_EVENT(GameCoreEvents, MoneyValueChanged, std::int64_t, const std::string&, std::int64_t)
ZR_HUB_EVENT(GameCoreEvents, BankVisibilityToggleEvent, const std::string&, bool)
ZR_HUB_EVENT(GameCoreEvents, NewProgressRewardable, IProgressRewardable*)
ZR_HUB_EVENT(GameCoreEvents, GameStageCompleted)
ZR_HUB_EVENT(GameCoreEvents, GameStageFailed)

void GameCoreEvents::SendLevelCompletedEvent() { LevelCompleted().Invoke(); }
void GameCoreEvents::SendGameStageStartedEvent() { GameStageStarted().Invoke(); }
void GameCoreEvents::SendGameplayLevelCompletedEvent() { GameplayLevelCompleted().Invoke(); }
void GameCoreEvents::SendGameplayStageCompleteEvent() { GameplayStageComplete().Invoke(); }
void GameCoreEvents::SendGameOverEvent() { GameOver().Invoke(); }
void GameCoreEvents::SendGameRestartedEvent() { GameRestarted().Invoke(); }
// Each bank that has been initialised answers this by taking a new starting balance for the
// stage's earnings.
void GameCoreEvents::SendGameStartedEvent() { GameStarted().Invoke(); }
void GameCoreEvents::SendLevelGeneratedEvent() { LevelGeneratedEvent().Invoke(); }

void GameCoreEvents::SendMoneyValueChanged(std::int64_t rewardAmount, const std::optional<std::string>& currencyID,
                                           std::int64_t diffAmount) {
    // The banks pass the new balance first and the change last. A missing id becomes the empty
    // string, which LocalBank treats as a balance of its own. That string can be a temporary that
    // ends with this statement, so a listener must copy the id to keep it.
    MoneyValueChanged().Invoke(rewardAmount, currencyID.value_or(std::string()), diffAmount);
}

void GameCoreEvents::SendBankVisibilityToggleEvent(const std::string& currencyID, bool visible) {
    BankVisibilityToggleEvent().Invoke(currencyID, visible);
}

void GameCoreEvents::SendNewProgressRewardable(IProgressRewardable* progressRewardable) {
    // The pointer is passed on unchecked, so a null reaches the listeners as it is.
    NewProgressRewardable().Invoke(progressRewardable);
}

void GameCoreEvents::SendGameStageCompletedEvent() { GameStageCompleted().Invoke(); }
void GameCoreEvents::SendGameStageFailedEvent() { GameStageFailed().Invoke(); }

}  // namespace ZRGameCore::Events
