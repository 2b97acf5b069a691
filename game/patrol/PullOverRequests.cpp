/*
 * Compares the count of handled requests with the number a driver needs, and latches the agreement
 * so it is reported once until Reset.
 */
#include "game/patrol/PullOverRequests.h"

void PullOverRequests::Reset() noexcept {
    m_requestCount = REQUEST_ZERO;
    m_pullOverComplete = false;
}

bool PullOverRequests::UseFallback(int pullOverRequest, bool paUnlocked, bool ramUnlocked) noexcept {
    // A driver needing 2 falls back without the PA; one needing 5 falls back if either tool is
    // locked; one needing 0 never does.
    return (pullOverRequest > 0 && !paUnlocked) || (pullOverRequest >= REQUESTS_NEVER_SUFFICE && !ramUnlocked);
}

bool PullOverRequests::EarlyCheck(int pullOverRequest, bool fallback) const noexcept {
    return (fallback || REQUEST_ZERO >= pullOverRequest) && !m_pullOverComplete;
}

// Reads the count before CheckRequest raises it: at count 1 the bubble is POLITE, but after the
// check it would be FIRM.
std::optional<PAInstructionSeverity> PullOverRequests::BubbleForThisPress() const noexcept {
    switch (m_requestCount) {
        case REQUEST_ONE: return PAInstructionSeverity::POLITE;
        case REQUEST_TWO: return PAInstructionSeverity::FIRM;
        case REQUEST_THREE: return PAInstructionSeverity::THREATENING;
        default: return std::nullopt;
    }
}

bool PullOverRequests::CheckRequest(int pullOverRequest, bool fallback) noexcept {
    const bool agrees = (fallback || m_requestCount >= pullOverRequest) && !m_pullOverComplete;
    if (agrees) m_pullOverComplete = true;
    ++m_requestCount;
    return agrees;
}
