// The location-data starter records only where the core settings allow it for the device's region.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/vendors/locationdata/LocationRecorder.h"
#include "sdk/services/Huq/HuqManager.h"
#include "sdk/services/Native/Huq/ZRHuqAndroidNative.h"
#include "tests/sdk/services/ServicesFixture.h"

namespace ZRCore::Huq {
namespace {

struct RegionCase {
    const char* name;
    // An empty optional differs from settings that lack a country: the test then skips
    // SetCoreSettings altogether.
    std::optional<const char*> coreSettings;  // none: no core settings at all
    const char* deviceRegion;
    bool records;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const RegionCase& row, std::ostream* out) { *out << row.name; }

class HuqManagerTest : public zrtest::ServicesFixture, public testing::WithParamInterface<RegionCase> {};

TEST_P(HuqManagerTest, TheRecorderStartsOnlyWhenEnabledForTheDeviceRegion) {
    const RegionCase& row = GetParam();
    // Starts from a copy of the current profile, so that the network country is the one thing the
    // case changes.
    engine::DeviceProfile profile = engine::Application::profile();
    profile.m_networkCountry = row.deviceRegion;
    ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    if (row.coreSettings) SetCoreSettings(*row.coreSettings);
    AddDeviceSettings();
    Publish();

    // Constructing the manager is the whole action under test. The profile, settings and published
    // services have to be in place before this line, since nothing is called on the manager
    // afterwards.
    const HuqManager manager;

    const std::vector<std::string> started = vendors::locationdata::LocationRecorder::StartedApiKeys();
    // Comparing the whole list also catches a second start or a start under another key, which a
    // mere check for the key would miss.
    EXPECT_EQ(started, row.records ? std::vector<std::string>{std::string(Native::Huq::ZRHuqAndroidNative::HUQ_API_KEY)}
                                   : std::vector<std::string>{});
    EXPECT_EQ(m_sdkLog.Contains("CORE MESSAGE :: HUQ is now Initialised"), row.records);
}

constexpr const char* ENABLED_IN_GB_AND_US = R"({"huq": {"enabled": true, "huqCountries": ["GB", "US"]}})";

// Matching ignores letter case, so "gb" is found in the list ["GB", "US"]. An empty list allows no
// region at all, and an empty device region matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HuqManagerTest,
    testing::Values(RegionCase{"ListedRegion", ENABLED_IN_GB_AND_US, "US", true},
                    RegionCase{"RegionInAnyLetterCase", ENABLED_IN_GB_AND_US, "gb", true},
                    RegionCase{"UnlistedRegion", ENABLED_IN_GB_AND_US, "FR", false},
                    RegionCase{"EmptyRegion", ENABLED_IN_GB_AND_US, "", false},
                    RegionCase{"EmptyList", R"({"huq": {"enabled": true, "huqCountries": []}})", "GB", false},
                    RegionCase{"Disabled", R"({"huq": {"enabled": false, "huqCountries": ["GB"]}})", "GB", false},
                    RegionCase{"NoCoreSettings", std::nullopt, "GB", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRCore::Huq
