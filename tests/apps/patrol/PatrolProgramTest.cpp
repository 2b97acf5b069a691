// The game program run as a user runs it: what a pause saves, what a stop by signal saves, the
// request file of an offline run, the vendor record files, and the command lines it refuses.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/patrol/DeploymentConfig.h"
#include "apps/patrol/VendorRecords.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/services/Device/CountryLookup.h"
#include "tests/apps/patrol/PatrolProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Upper limit for the waits on a line of a started program's output; the wait for the quit after a
// hang-up sets a shorter one of its own.
constexpr auto BOOT_TIMEOUT = 120s;

// GoogleTest builds a new fixture for each test, so a test starts on its own data folder and its
// first boot counts as boot 1. The runs inside one test share m_data, which is how a later run
// shows what an earlier one saved.
class PatrolProgramTest : public testing::Test {
protected:
    // Puts the data folder and --offline ahead of the flags a test adds. A test that has to be
    // online builds its whole list itself.
    [[nodiscard]] std::vector<std::string> Arguments(std::vector<std::string> more) const {
        std::vector<std::string> arguments{"--data", m_data.Path().string(), "--offline"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
    // The install id that a run's output names in its boot line ("boot N of install ID").
    [[nodiscard]] static std::string BootLine(const std::string& output) {
        // The match runs to the end of the line, so it holds both the boot count and the install
        // id. Without a boot line the result is empty, which a caller has to rule out before
        // cutting the text up.
        std::smatch match;
        return std::regex_search(output, match, std::regex("boot [0-9]+ of install [^\n]+")) ? match.str() : "";
    }
    // Reads one JSON document per line. A file that can't be opened gives an empty list rather
    // than an exception, so a test that needs certain records looks for them by name in the
    // result.
    [[nodiscard]] std::vector<json> RecordLines(std::string_view file) const {
        std::vector<json> lines;
        std::ifstream in(m_data.Path() / VendorRecords::FOLDER / file);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));  // throws if not JSON
        return lines;
    }
    [[nodiscard]] std::string RequestFile() const { return zrtest::RequestFileContent(m_data.Path()); }

    // Kept apart from m_outputs: the deployment file with the attribution key is written to
    // m_outputs, and the search for that key goes through everything under m_data.
    zrtest::TempFolder m_data;
    zrtest::TempFolder m_outputs;
};

TEST_F(PatrolProgramTest, APauseSavesTheSessionAndTheKeepableRequestsBeforeTheRunIsKilled) {
    // The run has no end of its own within the test, so the kill below is what ends it.
    zrtest::PatrolProcess first(Arguments({"--pause-at", "5", "--seconds", zrtest::ENDLESS_SECONDS}), m_outputs.Path());
    ASSERT_TRUE(first.Started());
    // The return to the foreground comes after the pause, so the kill that follows can't overtake
    // the pause's save. The text stops at "5." because the hundredths depend on the frame that the
    // return falls on.
    ASSERT_TRUE(first.WaitForOutput("in the foreground at 5.", BOOT_TIMEOUT)) << first.Output() << first.Errors();
    // The system ends the application without warning: only what the pause saved is left.
    first.Signal(SIGKILL);
    // A process ended by SIGKILL has no exit code. A number here would mean that the program had
    // ended by itself first.
    EXPECT_EQ(first.Wait(), std::nullopt);
    const std::string output = first.Output();
    EXPECT_NE(output.find("in the foreground at 0.02 s: session 1 of the install"), std::string::npos) << output;
    // Accepts a pause from 5.00 to 5.09 s, since it falls on a frame and not on the exact second.
    // As .* doesn't cross a line break, "on disk" has to stand on the pause's own line.
    EXPECT_TRUE(std::regex_search(output, std::regex("paused at 5\\.0[0-9] s; saved for the next run: boot count 1, "
                                                     "session count 1, session time [0-9]+ s, .*; on disk\n")))
        << output;
    // The return from the pause opens a new session, although the pause itself saved a session
    // count of 1.
    EXPECT_NE(output.find("session 2 of the install"), std::string::npos) << output;
    // The offline run's country lookup waits in the request file for the shipped deployment's server.
    const auto deployment = DeploymentConfig::Read(DeploymentConfig::DefaultFile());
    ASSERT_TRUE(std::holds_alternative<DeploymentConfig>(deployment));
    // The expected address is put together from the same deployment file that the program reads by
    // default, so a change of server there needs no change here.
    EXPECT_NE(RequestFile().find(std::get<DeploymentConfig>(deployment).liveServer +
                                 std::string(ZRCore::Utils::CountryLookup::PATH)),
              std::string::npos);

    // Runs on the same data folder, so it boots from what the pause left behind; two frames are
    // enough to print the boot line.
    const zrtest::PatrolRun second = zrtest::RunPatrol(Arguments({"--frames", "2"}), m_outputs.Path());
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const std::string firstBoot = BootLine(output);
    // With an empty text the find below would give npos, and substr would throw instead of failing
    // the test with the output shown.
    ASSERT_FALSE(firstBoot.empty()) << output;
    // Swaps the count and keeps the rest: "boot 1 of install X" is cut at index 6 and becomes
    // "boot 2 of install X". One comparison thus checks that the count rose by one and that the
    // install id stayed.
    EXPECT_EQ(BootLine(second.output), "boot 2" + firstBoot.substr(firstBoot.find(" of install")));
}

TEST_F(PatrolProgramTest, SigtermEndsTheRunWithThePauseAndTheQuit) {
    zrtest::PatrolProcess run(Arguments({"--seconds", zrtest::ENDLESS_SECONDS}), m_outputs.Path());
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitForOutput("session 1 of the install", BOOT_TIMEOUT)) << run.Output() << run.Errors();
    run.Signal(SIGTERM);
    // An exit code of 0 shows that the program handled the signal and left by its normal way out;
    // the default action of SIGTERM would leave no exit code.
    ASSERT_EQ(run.Wait(), 0) << run.Errors();

    const std::string output = run.Output();
    const auto paused = output.find("paused at ");
    const auto quit = output.find("quit at ");
    ASSERT_NE(paused, std::string::npos) << output;
    ASSERT_NE(quit, std::string::npos) << output;
    EXPECT_LT(paused, quit);
    // The search starts at the pause line, so a session count printed earlier can't satisfy it.
    EXPECT_NE(output.find("session count 1", paused), std::string::npos) << output;
    // Starting at the quit line makes this the quit's own save; the pause's "on disk" stands
    // before it and doesn't count.
    EXPECT_NE(output.find("; on disk\n", quit), std::string::npos) << output;

    const zrtest::PatrolRun next = zrtest::RunPatrol(Arguments({"--frames", "2"}), m_outputs.Path());
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_TRUE(BootLine(next.output).starts_with("boot 2 of install")) << next.output;
}

TEST_F(PatrolProgramTest, TheRecordFilesOfARunHoldTheCrashKeysAsJsonLines) {
    const zrtest::PatrolRun run = zrtest::RunPatrol(Arguments({"--seconds", "3"}), m_outputs.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    std::vector<json> keys;
    ASSERT_NO_THROW(keys = RecordLines(VendorRecords::CRASH_REPORTS));
    std::vector<std::string> names;
    for (const json& line : keys)
        if (line["call"] == "SetCustomKey") names.push_back(line["key"]);
    for (const char* key : {"current_ad_type", "app_in_background", "device_id", "time_since_start_up"})
        EXPECT_NE(std::find(names.begin(), names.end(), key), names.end()) << key;
    // Asks just that each line parses as JSON; the content is left open, and the cast drops the
    // [[nodiscard]] result.
    ASSERT_NO_THROW((void)RecordLines(VendorRecords::VENDOR_ANALYTICS));
    ASSERT_NO_THROW((void)RecordLines(VendorRecords::CONSENT));
}

// The attribution SDK is started with the deployment's key and sent what its rules fire for the
// remote settings' entries; the key is a credential, so no output, log line or file of the run holds it.
TEST_F(PatrolProgramTest, AnAutoplayWithAnAttributionKeyStartsTheSdkAndLeavesTheKeyNowhere) {
    constexpr std::string_view KEY = "AttrKey0123456789abcdQ";
    // Online, so that the remote settings are fetched; every server is a closed local port.
    const json deployment{{"liveServer", "http://127.0.0.1:9"},
                          {"contentServer", "http://127.0.0.1:9"},
                          {"analyticsEndpoint", "http://127.0.0.1:9/collect"},
                          {"timeServer", {{"host", "127.0.0.1"}, {"port", 9}}},
                          {"credentials", {{"attributionDevKey", KEY}}}};
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program is started to read it.
    std::ofstream(m_outputs.Path() / "deployment.json") << deployment.dump();
    // A braced list becomes a JSON object when each of its elements is a pair that starts with a
    // string, and an array otherwise. So customEvents is an array of two objects and eventValues
    // is the array [1, 2].
    const json remote{{"CoreSettings",
                       {{"appsFlyer",
                         {{"customEvents",
                           {{{"eventName", "af_level_achieved"}, {"enabled", true}},
                            {{"eventName", "af_level{0}_completed"}, {"enabled", true}, {"eventValues", {1, 2}}}}}}}}}};
    std::ofstream(m_outputs.Path() / "remote.json") << remote.dump();

    // Leaves out --offline, the fixed seed makes the autoplay repeatable, and --log brings the log
    // lines that are searched for the key below.
    const zrtest::PatrolRun run = zrtest::RunPatrol(
        {"--data", m_data.Path().string(), "--deploy", (m_outputs.Path() / "deployment.json").string(), "--remote",
         (m_outputs.Path() / "remote.json").string(), "--autoplay", "1", "--seed", "3", "--log"},
        m_outputs.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    std::vector<json> calls;
    ASSERT_NO_THROW(calls = RecordLines(VendorRecords::ATTRIBUTION));
    std::vector<std::string> names;
    std::vector<std::string> sent;
    for (const json& call : calls) {
        names.push_back(call["call"]);
        if (call["call"] == "SendEvent") sent.push_back(call["name"]);
    }
    EXPECT_NE(std::ranges::find(names, "InitSDK"), names.end());
    EXPECT_NE(std::ranges::find(names, "StartSDK"), names.end());
    // Compares the whole list, so order and extra events count too. One level is played: {0} is
    // filled with 1 for the second event, and nothing is sent for the value 2.
    EXPECT_EQ(sent, (std::vector<std::string>{"af_level_achieved", "af_level1_completed"}));

    EXPECT_EQ(run.output.find(KEY), std::string::npos);
    EXPECT_EQ(run.errors.find(KEY), std::string::npos);
    // Guards the check above it: an empty log would hold no key either.
    EXPECT_NE(run.errors.find("AppsFlyer - SDK Started"), std::string::npos) << "the log was written";
    // Covers the files in subfolders too, the vendor record files among them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.find(KEY), std::string::npos) << entry.path();
    }
}

TEST_F(PatrolProgramTest, ASecondProgramOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    zrtest::PatrolProcess first(Arguments({"--seconds", zrtest::ENDLESS_SECONDS}), m_outputs.Path());
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitForOutput("session 1 of the install", BOOT_TIMEOUT)) << first.Output() << first.Errors();

    // Two programs are alive at once here, so the second gets an output folder of its own.
    const zrtest::TempFolder secondOutputs;
    const zrtest::PatrolRun second = zrtest::RunPatrol(Arguments({"--frames", "2"}), secondOutputs.Path());
    // A folder in use ends with 1, while a refused command line ends with 2.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.errors.find("patrol: the data folder " + m_data.Path().string() +
                                 " is in use by another run of the game"),
              std::string::npos)
        << second.errors;
    // The refusal comes before the boot is counted, which is why the run after the first one is
    // boot 2 and not boot 3.
    EXPECT_EQ(second.output.find("boot "), std::string::npos) << second.output;

    first.Signal(SIGTERM);
    ASSERT_EQ(first.Wait(), 0) << first.Errors();
    // Once the first has ended the folder is free, and its boot count stands.
    const zrtest::PatrolRun next = zrtest::RunPatrol(Arguments({"--frames", "2"}), secondOutputs.Path());
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_TRUE(BootLine(next.output).starts_with("boot 2 of install")) << next.output;
}

// A damaged ledger counter at the end of the int range once held the start for minutes, deaf to
// every signal; a hang-up during the start now ends the run at once, with its save when the save
// data had loaded.
TEST_F(PatrolProgramTest, AHangUpDuringTheStartOfADamagedLedgerEndsTheRunWithItsSave) {
    // The preferences are written by the test's own process and closed before the program starts,
    // so that the program finds the damaged counter on disk and has the file to itself.
    engine::PlayerPrefs::Open(m_data.Path() / "preferences.db");
    engine::PlayerPrefs::SetInt("transhist_transaction_id", 2147483647);
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Close();

    zrtest::PatrolProcess run(Arguments({"--seconds", zrtest::ENDLESS_SECONDS}), m_outputs.Path());
    ASSERT_TRUE(run.Started());
    // This text comes early in the start, so the hang-up lands while the program is still
    // starting.
    ASSERT_TRUE(run.WaitForOutput("data folder ", BOOT_TIMEOUT)) << run.Errors();
    run.Signal(SIGHUP);
    // Tighter than BOOT_TIMEOUT, as the point is that the signal cuts the start short.
    ASSERT_TRUE(run.WaitForOutput("quit at ", std::chrono::seconds(60))) << run.Output() << run.Errors();
    EXPECT_EQ(run.Wait(), 0) << run.Errors();
    // On a busy machine the hang-up can land before the save data has loaded: there is nothing to
    // save then, and the counter is as it was. Otherwise the save holds the repaired counter.
    engine::PlayerPrefs::Open(m_data.Path() / "preferences.db");
    if (run.Output().find("; on disk\n") != std::string::npos)
        EXPECT_LT(engine::PlayerPrefs::GetInt("transhist_transaction_id"), 1000);
    else
        EXPECT_NE(run.Output().find("quit at 0.00 s; nothing saved"), std::string::npos) << run.Output();
    engine::PlayerPrefs::Close();
}

// The name serves both as the end of the test's name and as the printed parameter, so it has to be
// unique and made of letters and digits.
struct RefusedCommandLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes.
void PrintTo(const RefusedCommandLine& refused, std::ostream* out) { *out << refused.name; }

class PatrolRefusedCommandLineTest : public testing::TestWithParam<RefusedCommandLine> {
protected:
    zrtest::TempFolder m_folder;
};

TEST_P(PatrolRefusedCommandLineTest, IsRefusedWithAClearMessageAndRunsNothing) {
    // Just a path: the folder isn't created here, so its existence after the run would show that
    // the program got past its command line.
    const std::filesystem::path data = m_folder.Path() / "data";
    // A copy, because the parameter is const and the word DATA has to be replaced. The real path
    // is known when the test runs, not when the cases are listed.
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        if (argument == "DATA") argument = data.string();
    const zrtest::PatrolRun run = zrtest::RunPatrol(arguments, m_folder.Path());

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(data));
    // The case that gives --offline as the folder would leave a folder of that name in the working
    // directory if the flag were taken for a value.
    EXPECT_FALSE(std::filesystem::exists("--offline"));
}

// "--log" after --pause-at counts as a missing value, while "-1" is accepted as a value and then
// refused as a number. 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PatrolRefusedCommandLineTest,
    testing::Values(
        RefusedCommandLine{
            "FlagForAFolder", {"--data", "--offline"}, "--data: needs a value, and '--offline' is another flag"},
        RefusedCommandLine{"FlagForAPause", {"--pause-at", "--log"}, "--pause-at: needs a value"},
        RefusedCommandLine{"NegativePause", {"--data", "DATA", "--pause-at", "-1"}, "--pause-at: needs a number"},
        RefusedCommandLine{
            "MissingDeployment", {"--data", "DATA", "--deploy", "/no/such/file"}, "--deploy: needs a file"},
        RefusedCommandLine{"EmptyFolder", {"--data", ""}, "--data: needs a folder, not an empty text"},
        RefusedCommandLine{
            "TwoFolders", {"--data", "DATA", "--data", "DATA"}, "--data: At Most 1 required but received 2"},
        RefusedCommandLine{
            "SecondsOutOfRange", {"--data", "DATA", "--seconds", "9223372036854775808"}, "is out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
