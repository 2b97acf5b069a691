#pragma once
// The run that scripts and CI use, when the standard output is no terminal: for --seconds S (30
// by default) or --frames N of simulated time it prints the account of the run (BootReport), takes
// the pauses asked for, and answers the terms of use and the consent form for the player, who has
// no screen to press them on.

#include <filesystem>
#include <string_view>

#include "BootReport.h"
#include "Hands.h"
#include "PatrolOptions.h"
#include "Phone.h"
#include "PlayPolicy.h"
#include "RunMode.h"
#include "StartupFailure.h"

class AccountRun final : public RunMode {
public:
    AccountRun(const PatrolOptions& options, const std::filesystem::path& dataFolder, const StartupFailure& failure);

    [[nodiscard]] engine::FrameClock Clock() const override { return engine::FrameClock::Simulated; }
    int Play() override;
    void Quitted(bool onDisk) override;

private:
    [[nodiscard]] bool TimeIsUp(int frame) const;
    // Gives the player's answer when the row applies; answers whether it pressed.
    bool Answer(const PlayRow& row, std::string_view answer);

    const PatrolOptions& m_options;
    const StartupFailure& m_failure;
    BootReport m_report;
    PauseSchedule m_pauses;
    // With no screen to press them on, the player's answers to the terms of use and the consent
    // form are the bot's.
    PlayRow m_acceptTerms;
    PlayRow m_answerConsent;
    Hands m_hands;
};
