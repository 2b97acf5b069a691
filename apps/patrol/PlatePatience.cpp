/*
 * Times the aim on one plate at a time and remembers until when each abandoned plate is left
 * alone.
 */
#include "PlatePatience.h"

bool PlatePatience::KeepAiming(const std::string& plate, float now) {
    if (plate != m_aimedPlate) {
        m_aimedPlate = plate;
        m_aimedSince = now;
    }
    // Aimed at since second 5, a plate still passes at 15; at 16 it is given up until 46.
    if (now - m_aimedSince <= PATIENCE_SECONDS) return true;
    std::erase_if(m_givenUpUntil, [now](const auto& entry) { return entry.second <= now; });
    m_givenUpUntil[plate] = now + GIVEN_UP_SECONDS;
    // Forgetting the plate gives a later aim at it a fresh clock.
    m_aimedPlate.clear();
    return false;
}

bool PlatePatience::GivenUp(const std::string& plate, float now) const {
    const auto found = m_givenUpUntil.find(plate);
    return found != m_givenUpUntil.end() && now < found->second;
}
