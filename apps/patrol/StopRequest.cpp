#include "StopRequest.h"

#include <atomic>
#include <csignal>

namespace {
std::atomic<bool> s_requested{false};

void OnSignal(int) { s_requested = true; }
}  // namespace

void StopRequest::CatchSignals() {
    // A closed terminal ends the run as a stop does: with a save.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnSignal);
}

void StopRequest::Request() noexcept { s_requested = true; }

bool StopRequest::Requested() noexcept { return s_requested; }
