#pragma once
// The account of one run that the program prints on standard output: which boot of the install this
// is, the start-up steps in order (the names the start-up recorder keeps), when loading completed,
// each return to the foreground, and at each pause and at quit what was saved for the next run and
// whether the preferences store has it on disk.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

class BootReport {
public:
    BootReport();

    // Once the launch sequence has run: the boot and its start-up steps.
    void PrintLaunch();
    // After the host gave the game focus: the session that began.
    void PrintResume() const;
    // After the host paused the game, and after the quit fan-out: what the usage statistics saved,
    // and the host's answer whether the preferences store holds every change on disk.
    void PrintPause(bool onDisk) const;
    void PrintQuit(bool onDisk) const;
    [[nodiscard]] bool LoadingCompleted() const noexcept { return m_loadingCompleted; }

private:
    // The saved values, as the usage statistics hold them when the event is raised.
    struct Saved {
        float seconds = 0.0f;
        std::optional<std::string> values;  // none without usage statistics
    };

    void PrintLateSteps() const;
    void PrintLoadingCompleted();
    [[nodiscard]] static Saved SavedNow();
    static void PrintSaved(std::string_view moment, const Saved& saved, bool onDisk);

    std::size_t m_launchStepCount = 0;
    bool m_loadingCompleted = false;
    Saved m_atQuit;
    ZRCore::Subscription m_sdkInitialised;
    ZRCore::Subscription m_loadingDone;
    ZRCore::Subscription m_quit;
};
