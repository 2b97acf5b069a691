#pragma once
// The account of one run that the program prints on standard output: which boot of the install this
// is, the start-up steps in order (the names the start-up recorder keeps), when loading completed,
// and at quit what was saved for the next run. A start-up step that fails is kept for the host.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/Event.h"

class BootReport {
public:
    struct Failure {
        std::string context;
        std::string message;
    };

    BootReport();

    // Once the launch sequence has run: the boot and its start-up steps.
    void PrintLaunch();
    // The start-up step that threw, if one did.
    [[nodiscard]] const std::optional<Failure>& StartupFailure() const noexcept { return m_failure; }
    [[nodiscard]] bool LoadingCompleted() const noexcept { return m_loadingCompleted; }

private:
    void PrintLateSteps() const;
    void PrintLoadingCompleted();
    static void PrintSaved();

    std::size_t m_launchStepCount = 0;
    bool m_loadingCompleted = false;
    std::optional<Failure> m_failure;
    ZRCore::Subscription m_sdkInitialised;
    ZRCore::Subscription m_loadingDone;
    ZRCore::Subscription m_quit;
    ZRCore::Subscription m_failed;
};
