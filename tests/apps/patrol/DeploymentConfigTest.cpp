// The deployment file: what it must hold, the addresses it refuses, where its values go, and a run
// that sends the country lookup and the analytics definitions request to a local server with the
// credentials the file gave, which then appear nowhere else.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

// Holds punctuation and is not 22 characters long, so it also serves as an attribution key that
// must be refused. Its Base64 form differs from the plain text, so a search for leaks has to look
// for both.
constexpr std::string_view SECRET = "a-deployment's-own-secret!";
// The analytics server expects its password in Base64 form, and the header carries it as it stands.
constexpr std::string_view ANALYTICS_SECRET = "c2AihwZ7RS6iKNEePU0kntEfkAOvS5Lyc9QehgPzLIT3";

// A complete file with members replaced or added (or, for a value of "", left out).
[[nodiscard]] std::string FileWith(std::map<std::string, std::string> changes) {
    // The values are raw JSON: a text brings its own quotes and an object its braces. A change to
    // "credentials" therefore replaces the whole object, not one password in it.
    const std::vector<std::pair<std::string, std::string>> members{
        {"liveServer", R"("https://live.example")"},
        {"contentServer", R"("https://cdn.example")"},
        {"analyticsEndpoint", R"("https://analytics.example:743/batch")"},
        {"timeServer", R"({"host": "time.example", "port": 123})"},
        {"credentials", "{\"countryLookupPassword\": \"" + std::string(SECRET) +
                            "\", \"analyticsParametersPassword\": \"" + std::string(ANALYTICS_SECRET) + "\"}"}};
    // try_emplace leaves an existing entry alone, so the caller's changes win over these defaults.
    // An empty change also keeps its default out, and the loop below then skips it: with
    // contentServer set to "", the file has no such member.
    for (const auto& [name, value] : members) changes.try_emplace(name, value);
    std::string text;
    // The first member written brings the opening brace and later ones a comma, so at least one
    // member must have a value. The map yields the names in sorted order, not in the order listed
    // above.
    for (const auto& [name, value] : changes)
        if (!value.empty()) text += (text.empty() ? "{\"" : ", \"") + name + "\": " + value;
    return text + "}";
}

TEST(DeploymentConfigTest, ACompleteFileGivesEveryValue) {
    // The loopback address covers the accepting side of the plain-http rule; the refused files
    // below cover the other side.
    const auto parsed = DeploymentConfig::Parse(FileWith({{"liveServer", R"("http://127.0.0.1:8080")"}}));
    // The message is read only if the assertion fails. On a parsed config, std::get for the text
    // would throw.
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
    // The file names the server without a final slash, and the getter returns it with one. Both
    // getters are static, so what Apply hands over outlasts the parsed config.
    EXPECT_EQ(ZRAnalytics::Analytics::AnalyticsEventValidatorRequestHandler::GetServerUrl(), "https://live.example/");
    EXPECT_EQ(ZRAnalytics::Analytics::RedshiftAnalyticsProvider::DefaultEndPoint(),
              "https://analytics.example:743/batch");
}

TEST(DeploymentConfigTest, AnAttributionKeyOfTwentyTwoLettersAndDigitsIsTaken) {
    // Replacing the credentials leaves both passwords out, so this also shows that a file may give
    // one credential without the others.
    const auto parsed =
        DeploymentConfig::Parse(FileWith({{"credentials", R"({"attributionDevKey": "abcdefghij0123456789XY"})"}}));
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<DeploymentConfig>(parsed).attributionDevKey, "abcdefghij0123456789XY");
}

TEST(DeploymentConfigTest, TheShippedDefaultIsValidAndNamesNoSecret) {
    const auto read = DeploymentConfig::Read(DeploymentConfig::DefaultFile());
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<DeploymentConfig>(read).countryLookupPassword, std::nullopt);
    EXPECT_EQ(std::get<DeploymentConfig>(read).analyticsParametersPassword, std::nullopt);
    EXPECT_EQ(std::get<DeploymentConfig>(read).attributionDevKey, std::nullopt);
}

// One change to an otherwise complete file, so that the refusal comes from that change and not
// from something else the file lacks.
struct RefusedFile {
    // Becomes the end of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, and it must be unique in the suite.
    const char* name;
    std::string member;
    std::string value;  // "": the member is left out
    // A part of the expected message is enough, as the test searches for it.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, a parameter is printed as its raw bytes.
void PrintTo(const RefusedFile& refused, std::ostream* out) { *out << refused.name; }

class DeploymentConfigRefusedTest : public testing::TestWithParam<RefusedFile> {};

TEST_P(DeploymentConfigRefusedTest, IsRefusedWithAClearMessageThatQuotesNoSecret) {
    const auto parsed = DeploymentConfig::Parse(FileWith({{GetParam().member, GetParam().value}}));
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& message = std::get<std::string>(parsed);
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    // The default credentials hold the secret too, so this check also bites in the cases that
    // change another member, such as liveServer.
    EXPECT_EQ(message.find(SECRET), std::string::npos) << message;
}

// Some cases rest on a detail. The lookalike host begins with 127 but is a name, and what stands
// before an @ is user information, not the host. The doubled backslash puts a JSON escape into the
// file, so the JSON is well formed and only the decoded password has two lines. The nine brackets
// lie inside the file's own object, which makes ten levels against the limit of eight. The
// misspelt name is added beside the correct liveServer, so nothing is missing and the unknown name
// alone is at fault.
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
        RefusedFile{"CredentialNamedTwice", "credentials",
                    "{\"countryLookupPassword\": \"" + std::string(SECRET) + "\", \"countryLookupPassword\": \"x\"}",
                    "\"countryLookupPassword\" is named twice in one object"},
        RefusedFile{"AttributionKeyOfOtherCharacters", "credentials",
                    "{\"attributionDevKey\": \"" + std::string(SECRET) + "\"}",
                    "the credential \"attributionDevKey\" must be 22 letters and digits"},
        RefusedFile{"AttributionKeyTooShort", "credentials", R"({"attributionDevKey": "abc123"})",
                    "must be 22 letters and digits"},
        RefusedFile{"DeepNesting", "timeServer", "[[[[[[[[[1]]]]]]]]]", "it nests deeper than 8 levels"},
        RefusedFile{"MisspeltSetting", "liveserver", R"("https://live.example")", "\"liveserver\" is not a setting"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeploymentConfigTest, MillionsOfOpeningBracketsAreRefusedBeforeAnyIsParsed) {
    // A parser that recursed once for each bracket would exhaust the stack and take the test
    // program down with it. The exact message shows that the depth limit refused the text, not a
    // later syntax check.
    const auto parsed = DeploymentConfig::Parse(std::string(10'000'000, '['));
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), "it nests deeper than 8 levels");
}

TEST(DeploymentConfigTest, BracketsInsideATextDoNotCountAsNesting) {
    // The text holds more than eight brackets, then an escaped quote, then more than eight braces.
    // A depth count that took the escaped quote for the end of the text would count the braces and
    // refuse the file.
    const auto parsed = DeploymentConfig::Parse(
        FileWith({{"timeServer", R"({"host": "[[[[[[[[[[\"{{{{{{{{{{", "port": 123})"}}));
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<DeploymentConfig>(parsed).timeServer.host, "[[[[[[[[[[\"{{{{{{{{{{");
}

// The form in which the lookup password travels in its header; the analytics password is sent as
// the file gives it. The cast only views the characters as the bytes the encoder takes.
[[nodiscard]] std::string Base64Of(std::string_view text) {
    return ZRCore::Utils::Base64::Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A deployment file whose live server is the local one; network time asks a closed local port.
[[nodiscard]] std::filesystem::path WriteLocalDeployment(const std::filesystem::path& file,
                                                         const zrtest::LocalHttpServer& server,
                                                         std::map<std::string, std::string> changes = {}) {
    // emplace does not overwrite, so a caller's own liveServer or timeServer would stand. The
    // server's address goes into the file here, and the tests start the server before they call
    // this.
    changes.emplace("liveServer", '"' + server.Url("") + '"');
    changes.emplace("timeServer", R"({"host": "127.0.0.1", "port": 9})");
    // An empty path tells the caller that the file could not be written.
    return platform::Files::WriteAllTextAtomic(file, FileWith(std::move(changes))) ? file : std::filesystem::path();
}

// A run on that data folder and deployment, with the SDK's log, until a signal ends it.
[[nodiscard]] std::vector<std::string> EndlessRun(const std::filesystem::path& data,
                                                  const std::filesystem::path& deployment) {
    // The tests look for SDK log lines in the error output, which needs --log.
    return {"--data", data.string(), "--deploy", deployment.string(), "--seconds", zrtest::ENDLESS_SECONDS, "--log"};
}

class DeploymentConfigRunTest : public testing::Test {
protected:
    // A subfolder, so that the deployment file, which does hold the secrets, stays outside the
    // tree searched for them. It is not created here, which lets a test check that a refused start
    // leaves no data folder.
    [[nodiscard]] std::filesystem::path Data() const { return m_folder.Path() / "data"; }
    // The program on this test's data folder with a deployment whose live server is the local one;
    // none when the file cannot be written.
    [[nodiscard]] std::unique_ptr<zrtest::PatrolProcess> StartWithLiveServer(
        const zrtest::LocalHttpServer& server) const {
        const auto deployment = WriteLocalDeployment(m_folder.Path() / "deployment.json", server);
        if (deployment.empty()) return nullptr;
        return std::make_unique<zrtest::PatrolProcess>(EndlessRun(Data(), deployment), m_folder.Path());
    }

    // A fixture member outlives the locals of the test body, so the folder is still there while a
    // process object is being destroyed.
    zrtest::TempFolder m_folder;
};

TEST_F(DeploymentConfigRunTest, TheRequestsCarryTheFilesCredentialsAndNothingElseHoldsThem) {
    zrtest::LocalHttpServer server;
    // The handlers run on the server's threads while the test thread polls, so both sides take
    // this lock.
    std::mutex mutex;
    std::map<std::string, std::string> passwords;  // by request path
    const auto answer = [&](const char* reply) {
        // reply is a parameter of the outer lambda and is gone once the handler has been returned,
        // so it is captured by value. The mutex and the map belong to the test and are captured by
        // reference.
        return [&, reply](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // emplace keeps the first password for a path, so a repeated request changes nothing
            // and the size counts distinct paths.
            passwords.emplace(request.path, request.get_header_value("password"));
            response.set_content(reply, "application/json");
        };
    };
    server.routes().Get("/get_country", answer(R"({"country": "DE"})"));
    server.routes().Get("/get_analytics_parameter", answer(R"({"parameters": []})"));
    ASSERT_TRUE(server.Start());
    const auto run = StartWithLiveServer(server);
    ASSERT_TRUE(run && run->Started());
    const std::filesystem::path data = Data();
    const auto asked = [&] {
        const std::lock_guard lock(mutex);
        return passwords.size() == 2;
    };
    // The loop only waits and reports nothing on a time-out. The assertion on asked() comes after
    // the process has ended, when its error output is complete and can explain the failure.
    for (auto end = std::chrono::steady_clock::now() + 120s; !asked() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    // The requests alone do not show that the boot is over, so the signal also waits for this
    // line. The run must then end in order, with exit code 0.
    ASSERT_TRUE(run->WaitForOutput("in the foreground", 120s)) << run->Errors();
    run->Signal(SIGTERM);
    ASSERT_EQ(run->Wait(), 0) << run->Errors();

    ASSERT_TRUE(asked()) << run->Errors();
    EXPECT_EQ(passwords["/get_country"], Base64Of(SECRET));
    EXPECT_EQ(passwords["/get_analytics_parameter"], ANALYTICS_SECRET);
    // The plain lookup password, its encoded form and the analytics password are each sought in
    // both outputs and in every regular file below the data folder.
    for (const std::string& secret : {std::string(SECRET), Base64Of(SECRET), std::string(ANALYTICS_SECRET)}) {
        EXPECT_EQ(run->Output().find(secret), std::string::npos);
        EXPECT_EQ(run->Errors().find(secret), std::string::npos);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(platform::Files::ReadAllText(entry.path()).value_or("").find(secret), std::string::npos)
                << entry.path();
        }
    }
}

TEST_F(DeploymentConfigRunTest, ALookupKeptUnderAnotherDeploymentNeverTakesThisOnesPasswordToItsServer) {
    // Two deployments, each with a server of its own, run one after the other on one data folder.
    struct Deployment {
        // Members are destroyed in reverse order, so the server goes while the mutex and the list
        // its handler uses still exist.
        std::mutex mutex;
        std::vector<std::string> passwords;
        zrtest::LocalHttpServer server;  // stops first
    };
    Deployment first;
    Deployment second;
    const std::filesystem::path data = Data();
    const auto fileOf = [this](Deployment& deployment, const char* name, std::string_view secret) {
        // The handler refers to the caller's Deployment, not to this lambda's parameter, so it
        // stays valid for the whole test.
        deployment.server.routes().Get("/get_country", [&deployment](const httplib::Request& request,
                                                                     httplib::Response& response) {
            const std::lock_guard lock(deployment.mutex);
            deployment.passwords.push_back(request.get_header_value("password"));
            response.set_content(R"({"country": "DE"})", "application/json");
        });
        if (!deployment.server.Start()) return std::filesystem::path();
        // These credentials replace the default ones, so each file gives its own lookup password
        // and no analytics password.
        return WriteLocalDeployment(
            m_folder.Path() / name, deployment.server,
            {{"credentials", "{\"countryLookupPassword\": \"" + std::string(secret) + "\"}"}});
    };
    const std::filesystem::path firstFile = fileOf(first, "first.json", "first-deployments-secret");
    const std::filesystem::path secondFile = fileOf(second, "second.json", "second-deployments-secret");
    ASSERT_FALSE(firstFile.empty() || secondFile.empty());

    // Offline, the first deployment's lookup is kept for the next start.
    const zrtest::PatrolRun offline = zrtest::RunPatrol(
        {"--data", data.string(), "--deploy", firstFile.string(), "--offline", "--seconds", "5"}, m_folder.Path());
    ASSERT_EQ(offline.exitCode, 0) << offline.errors;

    // Same data folder, other deployment: the request kept by the offline run is now found by a
    // program that holds the second password.
    zrtest::PatrolProcess online(EndlessRun(data, secondFile), m_folder.Path());
    ASSERT_TRUE(online.Started());
    const auto asked = [&second] {
        const std::lock_guard lock(second.mutex);
        return !second.passwords.empty();
    };
    for (auto end = std::chrono::steady_clock::now() + 120s; !asked() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    online.Signal(SIGTERM);
    ASSERT_EQ(online.Wait(), 0) << online.Errors();

    ASSERT_TRUE(asked()) << online.Errors();
    EXPECT_EQ(second.passwords.front(), Base64Of("second-deployments-secret"));
    const std::lock_guard lock(first.mutex);
    // The first server is still running and would have recorded a request, so an empty list means
    // that none reached this route.
    EXPECT_TRUE(first.passwords.empty());
    // Shows that a stored request really was found and dropped. Without this check the test would
    // also pass if the offline run had kept nothing.
    EXPECT_NE(online.Errors().find("a stored request is dropped: it is for " + first.server.Url("")),
              std::string::npos)
        << online.Errors();
}

// An answer of 200 MB once cost gigabytes of memory and wrote hundreds of megabytes to the crash
// reports of every run.
TEST_F(DeploymentConfigRunTest, AnAnswerOfHundredsOfMegabytesIsRefusedAndTheRecordsStayBounded) {
    // Fifty times the limit of 4194304 bytes named in the refusal below.
    constexpr std::size_t ANSWER_BYTES = 200 * 1024 * 1024;
    std::atomic<int> asked = 0;
    zrtest::LocalHttpServer server;
    server.routes().Get("/get_country", [&asked](const httplib::Request&, httplib::Response& response) {
        ++asked;
        // The body is made piece by piece, at most 64 KiB at a time, so the test itself never
        // holds the 200 MB. A failed write, as when the client hangs up, returns false and ends
        // the sending.
        response.set_content_provider(ANSWER_BYTES, "application/json",
                                      [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          const std::string chunk(std::min<std::size_t>(length, 64 * 1024), 'x');
                                          return offset < ANSWER_BYTES && sink.write(chunk.data(), chunk.size());
                                      });
    });
    ASSERT_TRUE(server.Start());
    const auto run = StartWithLiveServer(server);
    ASSERT_TRUE(run && run->Started());
    const std::string refusal = "the response body is larger than the limit of 4194304 bytes";
    // Waits for the refusal in the log rather than for the request, which arrives earlier and
    // would let the signal cut the answer off.
    for (auto end = std::chrono::steady_clock::now() + 120s;
         run->Errors().find(refusal) == std::string::npos && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    run->Signal(SIGTERM);
    ASSERT_EQ(run->Wait(), 0) << run->Errors();

    // At least one, since the program may ask again after a refusal.
    EXPECT_GE(asked, 1);
    EXPECT_NE(run->Errors().find(refusal), std::string::npos);
    // The bound is far below the size of the answer, so a record holding the body would break it.
    // file_size throws when the file is missing, so the report file must exist as well.
    EXPECT_LT(std::filesystem::file_size(Data() / "vendor-records" / "crash-reports.jsonl"), 4u * 1024 * 1024);
}

TEST_F(DeploymentConfigRunTest, APlainHttpAddressElsewhereStopsTheProgramBeforeItRuns) {
    const std::filesystem::path deployment = m_folder.Path() / "deployment.json";
    ASSERT_TRUE(platform::Files::WriteAllTextAtomic(deployment, FileWith({{"liveServer", R"("http://live.example")"}})));
    const std::filesystem::path data = Data();

    // No --seconds is given: the refusal itself has to end the program.
    const zrtest::PatrolRun run =
        zrtest::RunPatrol({"--data", data.string(), "--deploy", deployment.string()}, m_folder.Path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("the deployment file '" + deployment.string() + "' is refused: \"liveServer\" must be https"),
              std::string::npos)
        << run.errors;
    // The refusal must come before the program creates its data folder.
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
