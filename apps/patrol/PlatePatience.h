#pragma once
// How long a player keeps the aim on a plate that will not read (a car the beam only grazes, held
// where it is by traffic that keeps the patrol car's speed while a plate is read) before giving it
// up for a while and looking for another.

#include <map>
#include <string>

class PlatePatience {
public:
    static constexpr float PATIENCE_SECONDS = 10.0f;
    static constexpr float GIVEN_UP_SECONDS = 30.0f;

    // The aim is on the car with that plate now; answers false once patience with it has run out,
    // and from then on the plate is given up.
    bool KeepAiming(const std::string& plate, float now);
    [[nodiscard]] bool GivenUp(const std::string& plate, float now) const;

private:
    std::string m_aimedPlate;
    float m_aimedSince = 0.0f;
    // When each plate given up may be tried again.
    std::map<std::string, float> m_givenUpUntil;
};
