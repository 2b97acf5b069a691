#pragma once
// Switches the low-end device tests as a settings update does: through the cross-promotion area of
// published core settings. Create it once the engine runs.

#include "tests/support/PublishedCoreSettings.h"

namespace zrtest {

class LowEndSwitch {
public:
    void Set(bool on) {
        m_core.Settings().OverrideValues(on ? R"({"xPromo": {"enableLowEndDeviceSupportTest": true}})"
                                            : R"({"xPromo": {"enableLowEndDeviceSupportTest": false}})");
        PublishedCoreSettings::Update();
    }

private:
    PublishedCoreSettings m_core;
};

}  // namespace zrtest
