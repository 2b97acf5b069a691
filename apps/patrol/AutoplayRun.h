#pragma once
// --autoplay N: a bot plays N levels on simulated time, through the Inspector and the engine's
// input as a player would. It prints a line per level (LevelAccount), each fault when first seen,
// and a summary line; a fault caught at a component's boundary, a play mode the bot cannot play or
// a stall (no level progress for the options' stall limit) makes the exit code 4, and a stall ends the run.
// The SDK's clock follows the simulated time, so that a seed and a data folder repeat the run.

#include <filesystem>
#include <optional>

#include "Bot.h"
#include "FaultLog.h"
#include "LevelAccount.h"
#include "PatrolOptions.h"
#include "Phone.h"
#include "RunMode.h"
#include "StallWatch.h"
#include "StartupFailure.h"

class AutoplayRun final : public RunMode {
public:
    static constexpr int FAULT_EXIT_CODE = 4;

    // Made before the engine starts, so that the faults cover the boot.
    AutoplayRun(const PatrolOptions& options, const StartupFailure& failure);
    ~AutoplayRun() override;
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    [[nodiscard]] engine::FrameClock Clock() const override { return engine::FrameClock::Simulated; }
    int Play() override;

private:
    // Answers whether the run goes on.
    bool PlayFrame(float now);
    // The bot reads the screen and acts; answers whether the run goes on.
    bool Look(float now);
    void FollowPlayMode(const ScreenView& view);

    int m_levels;
    const StartupFailure& m_failure;
    PauseSchedule m_pauses;
    StallWatch m_stall;
    FaultLog m_faults;
    LevelAccount m_account;
    Bot m_bot;
    std::optional<MinigameType> m_playMode;
    std::string m_playModeObject;
};
