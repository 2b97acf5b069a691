#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/GameDebugEvents.h"
#include "game/events/GameplayEvents.h"

namespace {

struct PlainEvent {
    const char* name;
    ZRCore::Event<>& (*event)();
    void (*send)();
};

// Every event without a payload: its send reaches its own subscribers and no other event's.
TEST(GameplayEventsTest, EachPlainSendReachesOnlyItsOwnEvent) {
    const std::vector<PlainEvent> events{
        {"MinigameWin", &GameplayEvents::MinigameWin, &GameplayEvents::SendMinigameWinEvent},
        {"MinigameLose", &GameplayEvents::MinigameLose, &GameplayEvents::SendMinigameLoseEvent},
        {"CoinCollected", &GameplayEvents::CoinCollected, &GameplayEvents::SendCoinCollectedEvent},
        {"DriverCompiling", &GameplayEvents::DriverCompiling, &GameplayEvents::SendDriverCompiling},
        {"TargetCarPulledOver", &GameplayEvents::TargetCarPulledOver, &GameplayEvents::SendTargetCarPulledOver},
        {"ClearRoadEvent", &GameplayEvents::ClearRoadEvent, &GameplayEvents::SendClearRoadEvent},
        {"FinishedRam", &GameplayEvents::FinishedRam, &GameplayEvents::SendFinishedRam},
        {"RamComplete", &GameplayEvents::RamComplete, &GameplayEvents::SendRamComplete},
        {"HidePlayerChoiceUI", &GameplayEvents::HidePlayerChoiceUI, &GameplayEvents::SendHidePlayerChoiceUI},
        {"ChaseFailed", &GameplayEvents::ChaseFailed, &GameplayEvents::SendChaseFailedEvent},
        {"ScannerStarted", &GameplayEvents::ScannerStarted, &GameplayEvents::SendScannerStarted},
        {"ScannerStopped", &GameplayEvents::ScannerStopped, &GameplayEvents::SendScannerStoppedEvent},
        {"AcceleratorPressed", &GameplayEvents::AcceleratorPressed, &GameplayEvents::SendAcceleratorPressedEvent},
        {"AcceleratorReleased", &GameplayEvents::AcceleratorReleased, &GameplayEvents::SendAccelertorReleasedEvent},
        {"VIPReady", &GameplayEvents::VIPReady, &GameplayEvents::SendVIPReadyEvent},
        {"VIPNoThanks", &GameplayEvents::VIPNoThanks, &GameplayEvents::SendVIPNoThanksEvent},
        {"ShowInteroUIEvent", &GameplayEvents::ShowInteroUIEvent, &GameplayEvents::SendShowInteroUIEvent},
        {"CheckLicense", &GameplayEvents::CheckLicense, &GameplayEvents::SendCheckLicenseEvent},
        {"PassportAnimationFinished", &GameplayEvents::PassportAnimationFinished, &GameplayEvents::SendPassportAnimationFinished},
        {"WrongInformationFound", &GameplayEvents::WrongInformationFound, &GameplayEvents::SendWrongInformationFoundEvent},
        {"NoInformationFound", &GameplayEvents::NoInformationFound, &GameplayEvents::SendNoInformationFoundEvent},
        {"ApproveButtonPressed", &GameplayEvents::ApproveButtonPressed, &GameplayEvents::SendApproveButtonPressedEvent},
        {"ArrestButtonPressed", &GameplayEvents::ArrestButtonPressed, &GameplayEvents::SendArrestButtonPressedEvent},
        {"SuspectCaught", &GameplayEvents::SuspectCaught, &GameplayEvents::SendSuspectCaught},
        {"StartPoliceChase", &GameplayEvents::StartPoliceChase, &GameplayEvents::SendStartPoliceChaseEvent},
        {"PoliceChaseEnded", &GameplayEvents::PoliceChaseEnded, &GameplayEvents::SendPoliceChaseEndedEvent},
        {"RoadBlockReady", &GameplayEvents::RoadBlockReady, &GameplayEvents::SendRoadBlockReadyEvent},
        {"StartedSkipDrivingMinigameEvent", &GameplayEvents::StartedSkipDrivingMinigameEvent, &GameplayEvents::SendStartedSkipDrivingMinigameEvent},
        {"FinishedSkipDrivingMinigameEvent", &GameplayEvents::FinishedSkipDrivingMinigameEvent, &GameplayEvents::SendFinishedSkipDrivingMinigameEvent},
        {"PlayerCrashedEvent", &GameplayEvents::PlayerCrashedEvent, &GameplayEvents::SendPlayerCrashedEvent},
        {"RestartingDrivingMinigameEvent", &GameplayEvents::RestartingDrivingMinigameEvent, &GameplayEvents::SendRestartingDrivingMinigameEvent},
        {"RestartedDrivingMinigameEvent", &GameplayEvents::RestartedDrivingMinigameEvent, &GameplayEvents::SendRestartedDrivingMinigameEvent},
        {"PoliceStoryStageStarted", &GameplayEvents::PoliceStoryStageStarted, &GameplayEvents::SendPoliceStoryStageStarted},
        {"TimelineFinishedPlayingEvent", &GameplayEvents::TimelineFinishedPlayingEvent, &GameplayEvents::SendTimelineFinishedPlayingEvent},
        {"TaserActivatedEvent", &GameplayEvents::TaserActivatedEvent, &GameplayEvents::SendTaserActivatedEvent},
        {"TaserFiredEvent", &GameplayEvents::TaserFiredEvent, &GameplayEvents::SendTaserFiredEvent},
        {"TaserHitTargetEvent", &GameplayEvents::TaserHitTargetEvent, &GameplayEvents::SendTaserHitTargetEvent},
        {"ContinueFPCEvent", &GameplayEvents::ContinueFPCEvent, &GameplayEvents::SendContinueFPCEvent},
        {"PoliceStoryFail", &GameplayEvents::PoliceStoryFail, &GameplayEvents::SendPoliceStoryFail},
        {"FirstPersonCopSceneLoadedEvent", &GameplayEvents::FirstPersonCopSceneLoadedEvent, &GameplayEvents::SendFirstPersonCopSceneLoadedEvent},
        {"PlayerReachedEndOfLevelEvent", &GameplayEvents::PlayerReachedEndOfLevelEvent, &GameplayEvents::SendPlayerReachedEndOfLevelEvent},
        {"ContinueStoryEvent", &GameplayEvents::ContinueStoryEvent, &GameplayEvents::SendContinueStoryEvent},
        {"SkinToneChangedEvent", &GameplayEvents::SkinToneChangedEvent, &GameplayEvents::SendSkinToneChangedEvent},
        {"CityTransitionFinished", &GameplayEvents::CityTransitionFinished, &GameplayEvents::SendCityTransitionFinishedEvent},
        {"LeavingCityMap", &GameplayEvents::LeavingCityMap, &GameplayEvents::SendLeavingCityMapEvent},
        {"ZoneUnlockFinished", &GameplayEvents::ZoneUnlockFinished, &GameplayEvents::SendZoneUnlockFinishedEvent},
        {"RandomUnlockFinish", &GameplayEvents::RandomUnlockFinish, &GameplayEvents::SendRandomUnlockFinishEvent},
    };
    std::vector<std::string> heard;
    std::vector<ZRCore::Subscription> subscriptions;
    for (const PlainEvent& e : events)
        subscriptions.push_back(e.event().Subscribe([&heard, name = e.name] { heard.emplace_back(name); }));

    for (const PlainEvent& e : events) {
        heard.clear();
        e.send();
        EXPECT_EQ(heard, std::vector<std::string>{e.name});
    }
}

TEST(GameplayEventsTest, PayloadsReachSubscribersAsSent) {
    std::vector<std::string> heard;
    const auto choice = GameplayEvents::PlayerChoiceEvent().Subscribe(
        [&heard](PlayerChoice c, bool give, MinigameType type) {
            heard.push_back("choice " + std::to_string(static_cast<int>(c)) + (give ? " give " : " keep ") +
                            std::to_string(static_cast<int>(type)));
        });
    const auto stage = GameplayEvents::StageNumberUpdatedEvent().Subscribe(
        [&heard](Stage::StagePassStates state, int number) {
            heard.push_back("stage " + std::to_string(static_cast<int>(state)) + " " + std::to_string(number));
        });
    const auto shift = GameplayEvents::TooMuchZ().Subscribe(
        [&heard](float offset) { heard.push_back("shift " + std::to_string(static_cast<int>(offset))); });
    const auto debug = GameDebugEvents::SplineVisualChangedEvent().Subscribe(
        [&heard](bool b) { heard.push_back(b ? "spline on" : "spline off"); });

    GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::FINE, false, MinigameType::LICENSE);
    GameplayEvents::SendStageNumberUpdatedEvent(Stage::StagePassStates::TASER, 2);
    GameplayEvents::SendTooMuchZEvent(750.0f);
    GameDebugEvents::SendSplineVisualChangedEvent(true);

    EXPECT_EQ(heard, (std::vector<std::string>{"choice 1 keep 4", "stage 3 2", "shift 750", "spline on"}));
}

// A handler may unsubscribe others and raise further events: the send still calls every handler
// registered when it began, and the nested raise has finished before the outer send returns.
TEST(GameplayEventsTest, ASendCallsItsSnapshotAndNestedRaisesFinishFirst) {
    std::vector<std::string> heard;
    ZRCore::Subscription overridden = GameplayEvents::CarOverridden().Subscribe(
        [&heard](Car*) { heard.emplace_back("overridden"); });
    ZRCore::Subscription second;
    ZRCore::Subscription first = GameplayEvents::OverrideCars().Subscribe([&](Car* car) {
        heard.emplace_back("first");
        second.Reset();
        GameplayEvents::SendCarOverridden(car);
    });
    second = GameplayEvents::OverrideCars().Subscribe([&heard](Car*) { heard.emplace_back("second"); });

    GameplayEvents::SendOverrideCars(nullptr);
    heard.emplace_back("returned");
    GameplayEvents::SendOverrideCars(nullptr);

    EXPECT_EQ(heard, (std::vector<std::string>{"first", "overridden", "second", "returned", "first", "overridden"}));
}

}  // namespace
