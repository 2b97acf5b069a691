#pragma once
// The "check_license_end" event: one per driving-licence check, opened with the level and the
// driver asset's name when the check starts and sent with the verdict's correctness and the
// decision's name ("LET_GO" or "ARREST"). The licence check adds it to its own object.

#include <optional>
#include <string>
#include <string_view>

#include "game/analytics/AnalyticsObjectBase.h"
#include "platform/engine/MonoBehaviour.h"

class LicenseAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "check_license_end";

    void SetDriverName(std::string driverName);
    // Nothing when no check was opened, or this one was already sent.
    void Send(bool correctChoice, std::string choice);

private:
    std::optional<AnalyticsObjectBase> m_event;
};
