#pragma once
// The player's or the system's request to end the run: SIGINT, SIGTERM, SIGHUP, or the terminal game's
// quit key. The run ends as a phone's does, through the background and the quit fan-out.

class StopRequest {
public:
    StopRequest() = delete;

    // From here on SIGINT, SIGTERM and SIGHUP request the stop.
    static void CatchSignals();
    static void Request() noexcept;
    [[nodiscard]] static bool Requested() noexcept;
};
