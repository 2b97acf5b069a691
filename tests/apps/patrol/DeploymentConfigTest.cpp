// The deployment file: what it must hold, the addresses it refuses, where its values go, and a run
// that sends the country lookup and the analytics definitions request to a local server with the
// credentials the file gave, which then appear nowhere else.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "apps/patrol/DeploymentConfig.h"
#include "platform/os/Files.h"
#include "sdk/analytics/AnalyticsEventValidatorRequestHandler.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/base/Encoding/Base64.h"
#include "tests/apps/patrol/PatrolProcess.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view SECRET = "a-deployment's-own-secret!";
// The analytics server expects its password in Base64 form, and the header carries it as it stands.
constexpr std::string_view ANALYTICS_SECRET = "c2VjcmV0LW9mLXRoZS1hbmFseXRpY3Mtc2VydmVyLTQ0";

// A complete file with members replaced or added (or, for a value of "", left out).
[[nodiscard]] std::string FileWith(std::map<std::string, std::string> changes) {
    const std::vector<std::pair<std::string, std::string>> members{
        {"liveServer", R"("https://live.example")"},
        {"contentServer", R"("https://cdn.example")"},
        {"analyticsEndpoint", R"("https://analytics.example:743/batch")"},
        {"timeServer", R"({"host": "time.example", "port": 123})"},
        {"credentials", "{\"countryLookupPassword\": \"" + std::string(SECRET) +
                            "\", \"analyticsParametersPassword\": \"" + std::string(ANALYTICS_SECRET) + "\"}"}};
    for (const auto& [name, value] : members) changes.try_emplace(name, value);
    std::string text;
    for (const auto& [name, value] : changes)
        if (!value.empty()) text += (text.empty() ? "{\"" : ", \"") + name + "\": " + value;
    return text + "}";
}

TEST(DeploymentConfigTest, ACompleteFileGivesEveryValue) {
    const auto parsed = DeploymentConfig::Parse(FileWith({{"liveServer", R"("http://127.0.0.1:8080")"}}));
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(parsed)) << std::get<std::string>(parsed);
    const auto& config = std::get<DeploymentConfig>(parsed);
    EXPECT_EQ(config.liveServer, "http://127.0.0.1:8080");
    EXPECT_EQ(config.contentServer, "https://cdn.example");
    EXPECT_EQ(config.analyticsEndpoint, "https://analytics.example:743/batch");
    EXPECT_EQ(config.timeServer.host, "time.example");
    EXPECT_EQ(config.timeServer.port, 123);
    EXPECT_EQ(config.countryLookupPassword, std::string(SECRET));
    EXPECT_EQ(config.analyticsParametersPassword, std::string(ANALYTICS_SECRET));
}

TEST(DeploymentConfigTest, ApplyingHandsTheAnalyticsTheirServerAndEndpoint) {
    const auto parsed = DeploymentConfig::Parse(FileWith({}));
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(parsed)) << std::get<std::string>(parsed);
    std::get<DeploymentConfig>(parsed).Apply();
    EXPECT_EQ(ZRAnalytics::Analytics::AnalyticsEventValidatorRequestHandler::GetServerUrl(), "https://live.example/");
    EXPECT_EQ(ZRAnalytics::Analytics::RedshiftAnalyticsProvider::DefaultEndPoint(),
              "https://analytics.example:743/batch");
}

TEST(DeploymentConfigTest, TheShippedDefaultIsValidAndNamesNoSecret) {
    const auto read = DeploymentConfig::Read(DeploymentConfig::DefaultFile());
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<DeploymentConfig>(read).countryLookupPassword, std::nullopt);
    EXPECT_EQ(std::get<DeploymentConfig>(read).analyticsParametersPassword, std::nullopt);
}

struct RefusedFile {
    const char* name;
    std::string member;
    std::string value;  // "": the member is left out
    const char* message;
};

void PrintTo(const RefusedFile& refused, std::ostream* out) { *out << refused.name; }

class DeploymentConfigRefusedTest : public testing::TestWithParam<RefusedFile> {};

TEST_P(DeploymentConfigRefusedTest, IsRefusedWithAClearMessageThatQuotesNoSecret) {
    const auto parsed = DeploymentConfig::Parse(FileWith({{GetParam().member, GetParam().value}}));
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& message = std::get<std::string>(parsed);
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_EQ(message.find(SECRET), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeploymentConfigRefusedTest,
    testing::Values(
        RefusedFile{"PlainHttpElsewhere", "liveServer", R"("http://live.example")",
                    "plain http is accepted only for a loopback host such as 127.0.0.1, not 'live.example'"},
        RefusedFile{"LoopbackLookalikeName", "contentServer", R"("http://127.example.com")", "must be https"},
        RefusedFile{"UserInformationBeforeTheHost", "liveServer", R"("http://127.0.0.1@live.example")",
                    "\"liveServer\" must be an https address"},
        RefusedFile{"NoScheme", "analyticsEndpoint", R"("analytics.example")", "must be an https address"},
        RefusedFile{"ServerWithAPath", "liveServer", R"("https://live.example/api")", "without a path"},
        RefusedFile{"MissingServer", "contentServer", "", "\"contentServer\" is missing"},
        RefusedFile{"TimeServerPortOutOfRange", "timeServer", R"({"host": "time.example", "port": 70000})",
                    "a \"port\" from 1 to 65535"},
        RefusedFile{"UnknownCredential", "credentials", R"({"analyticsKey": "x"})", "no credential \"analyticsKey\""},
        RefusedFile{"CredentialOnTwoLines", "credentials",
                    "{\"countryLookupPassword\": \"" + std::string(SECRET) + "\\n\"}", "a text of one line"},
        RefusedFile{"MisspeltSetting", "liveserver", R"("https://live.example")", "\"liveserver\" is not a setting"}),
    [](const auto& info) { return std::string(info.param.name); });

[[nodiscard]] std::string Base64Of(std::string_view text) {
    return ZRCore::Utils::Base64::Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(DeploymentConfigRunTest, TheRequestsCarryTheFilesCredentialsAndNothingElseHoldsThem) {
    zrtest::LocalHttpServer server;
    std::mutex mutex;
    std::map<std::string, std::string> passwords;  // by request path
    const auto answer = [&](const char* reply) {
        return [&, reply](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            passwords.emplace(request.path, request.get_header_value("password"));
            response.set_content(reply, "application/json");
        };
    };
    server.routes().Get("/get_country", answer(R"({"country": "DE"})"));
    server.routes().Get("/get_analytics_parameter", answer(R"({"parameters": []})"));
    ASSERT_TRUE(server.Start());
    const zrtest::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path deployment = folder.Path() / "deployment.json";
    // Network time asks a closed local port.
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(
        deployment, FileWith({{"liveServer", '"' + server.Url("") + '"'},
                              {"timeServer", R"({"host": "127.0.0.1", "port": 9})"}})));

    zrtest::PatrolProcess run({"--data", data.string(), "--deploy", deployment.string(), "--seconds", "100000", "--log"},
                              folder.Path());
    ASSERT_TRUE(run.Started());
    const auto asked = [&] {
        const std::lock_guard lock(mutex);
        return passwords.size() == 2;
    };
    for (auto end = std::chrono::steady_clock::now() + 120s; !asked() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(run.WaitForOutput("in the foreground", 120s)) << run.Errors();
    run.Signal(SIGTERM);
    ASSERT_EQ(run.Wait(), 0) << run.Errors();

    ASSERT_TRUE(asked()) << run.Errors();
    EXPECT_EQ(passwords["/get_country"], Base64Of(SECRET));
    EXPECT_EQ(passwords["/get_analytics_parameter"], ANALYTICS_SECRET);
    for (const std::string& secret : {std::string(SECRET), Base64Of(SECRET), std::string(ANALYTICS_SECRET)}) {
        EXPECT_EQ(run.Output().find(secret), std::string::npos);
        EXPECT_EQ(run.Errors().find(secret), std::string::npos);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(platform::Files::ReadAllText(entry.path()).value_or("").find(secret), std::string::npos)
                << entry.path();
        }
    }
}

TEST(DeploymentConfigRunTest, APlainHttpAddressElsewhereStopsTheProgramBeforeItRuns) {
    const zrtest::TempFolder folder;
    const std::filesystem::path deployment = folder.Path() / "deployment.json";
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(deployment, FileWith({{"liveServer", R"("http://live.example")"}})));
    const std::filesystem::path data = folder.Path() / "data";

    const zrtest::PatrolRun run = zrtest::RunPatrol({"--data", data.string(), "--deploy", deployment.string()}, folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("the deployment file '" + deployment.string() + "' is refused: \"liveServer\" must be https"),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
