// Four boots of the real program on one data folder, as one install lives through them on a phone
// in a consent country: the session time it saves follows the run's simulated time, every boot
// schedules the shipped notifications when it goes to the background, the country lookup waits in
// the request file once however often it failed, and the consent form is asked at the first boot
// only, its answer kept.

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "apps/patrol/InstallStorage.h"
#include "apps/patrol/VendorRecords.h"
#include "platform/os/Files.h"
#include "platform/vendors/consent/ConsentForm.h"
#include "sdk/services/Device/CountryLookup.h"
#include "tests/apps/patrol/PatrolProcess.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int BOOTS = 4;
constexpr int SECONDS_PER_BOOT = 60;
// The shipped push-notification settings' messages.
constexpr std::size_t SHIPPED_NOTIFICATIONS = 2;

std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The session time that the run's last pause saved, in seconds; -1 when it saved none.
int SavedSessionSeconds(const std::string& output) {
    const std::regex saved("paused at [0-9.]+ s; saved for the next run: [^\n]*session time ([0-9]+) s");
    int seconds = -1;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), saved); it != std::sregex_iterator(); ++it)
        seconds = std::stoi((*it)[1].str());
    return seconds;
}

TEST(InstallAcrossBootsTest, EachBootKeepsTimeSchedulesNotificationsKeepsOneLookupAndAsksConsentOnce) {
    const zrtest::TempFolder data;
    const zrtest::TempFolder outputs;
    int sessionSeconds = 0;
    for (int boot = 1; boot <= BOOTS; ++boot) {
        SCOPED_TRACE("boot " + std::to_string(boot));
        const zrtest::PatrolRun run = zrtest::RunPatrol(
            {"--data", data.Path().string(), "--offline", "--log", "--seconds", std::to_string(SECONDS_PER_BOOT)},
            outputs.Path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        const int saved = SavedSessionSeconds(run.output);
        EXPECT_NEAR(saved - sessionSeconds, SECONDS_PER_BOOT, 1) << run.output;
        sessionSeconds = saved;

        EXPECT_EQ(Occurrences(run.errors, "Notification Send with ID: "), SHIPPED_NOTIFICATIONS);
        EXPECT_EQ(Occurrences(zrtest::RequestFileContent(data.Path()), ZRCore::Utils::CountryLookup::PATH), 1u);

        const std::string consentCalls =
            platform::Files::ReadAllText(data.Path() / VendorRecords::FOLDER / VendorRecords::CONSENT).value_or("");
        EXPECT_EQ(Occurrences(consentCalls, "\"ShowForm\""), boot == 1 ? 1u : 0u) << consentCalls;
        EXPECT_EQ(Occurrences(run.output, "consent given on the consent form"), boot == 1 ? 1u : 0u) << run.output;
    }
    const std::string sharedPreferences =
        platform::Files::ReadAllText(data.Path() / InstallStorage::SHARED_PREFERENCES_FILE).value_or("");
    EXPECT_NE(sharedPreferences.find(vendors::consent::ConsentForm::ALL_PURPOSES_CONSENTED), std::string::npos)
        << sharedPreferences;
}

}  // namespace
