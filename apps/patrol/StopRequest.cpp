#include "StopRequest.h"

#include <atomic>
#include <csignal>

namespace {
std::atomic<bool> s_requested{false};

void OnSignal(int) { s_requested = true; }
}  // namespace

void StopRequest::CatchSignals() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void StopRequest::Request() noexcept { s_requested = true; }

bool StopRequest::Requested() noexcept { return s_requested; }
