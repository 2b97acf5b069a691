#include "sdk/economy/Events/GameCoreEvents.h"

namespace ZRGameCore::Events {

ZRCore::Event<const std::string&, bool>& GameCoreEvents::BankVisibilityToggleEvent() {
    static ZRCore::Event<const std::string&, bool> event;
    return event;
}

ZRCore::Event<>& GameCoreEvents::GameStageStarted() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& GameCoreEvents::GameStageCompleted() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& GameCoreEvents::GameStageFailed() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& GameCoreEvents::LevelCompleted() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<>& GameCoreEvents::LevelGeneratedEvent() {
    static ZRCore::Event<> event;
    return event;
}

ZRCore::Event<std::int64_t, const std::string&, std::int64_t>& GameCoreEvents::MoneyValueChanged() {
    static ZRCore::Event<std::int64_t, const std::string&, std::int64_t> event;
    return event;
}

void GameCoreEvents::SendLevelGeneratedEvent() { LevelGeneratedEvent().Invoke(); }

}  // namespace ZRGameCore::Events
