#pragma once
// A failure the mediation SDK reports: a load that found no ad, a show that could not display.

#include <string>

namespace vendors::mediation {

struct MediationError {
    // The SDK's own failures; the host may script any other code.
    static constexpr int NO_FILL = 1001;
    static constexpr int NOT_INITIALISED = 1002;
    static constexpr int AD_UNIT_NOT_INITIALISED = 1003;
    static constexpr int NO_AD_TO_SHOW = 1004;
    static constexpr int SHOW_IN_PROGRESS = 1005;
    static constexpr int NO_INTERNET = 520;

    int code = 0;
    std::string description;

    [[nodiscard]] static MediationError NoFill() { return {NO_FILL, "No fill"}; }
    // "code <code>: <description>"
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const MediationError&, const MediationError&) = default;
};

}  // namespace vendors::mediation
