// Crash reporting and event analytics keep their latest calls in memory and, once the host names a
// file, write one JSON line per call to it.

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Exceptions.h"
#include "platform/vendors/RecentRecords.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "platform/vendors/remoteconfig/EventAnalytics.h"
#include "tests/support/TempFolder.h"

namespace vendors::remoteconfig {
namespace {

using nlohmann::json;

// A file that is missing gives an empty list, while a line that is not complete JSON makes parse
// throw and fails the test. Callers assert the size before they index.
[[nodiscard]] std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

// Every test gets a folder of its own, but the fixture clears nothing in the recorders, whose
// calls are static and outlive a test.
class VendorRecordersTest : public ::testing::Test {
protected:
    zrtest::TempFolder m_folder;
    // The "logs" folder is not created here, so naming a record file or writing to it has to
    // create the missing parent.
    std::filesystem::path m_file = m_folder.Path() / "logs" / "calls.jsonl";
};

TEST_F(VendorRecordersTest, CrashReportingRecordsEveryCallAndLogsOnlyOnceAFileIsNamed) {
    CrashReporter::SetCustomKey("level", "3");  // before the file: memory only
    CrashReporter::SetRecordFile(m_file);
    CrashReporter::SetCollectionEnabled(true);
    CrashReporter::SetUserId("install-1");
    CrashReporter::SetCustomKey("level", std::nullopt);
    CrashReporter::SetCustomKey("stage", "0");
    CrashReporter::Log("CORE MESSAGE :: hello");
    CrashReporter::LogException(ZRCore::InvalidOperationException("broken"));

    EXPECT_TRUE(CrashReporter::IsCollectionEnabled());
    EXPECT_EQ(CrashReporter::UserId(), "install-1");
    // The write made before the file was named is included, and both writes to "level" are kept:
    // this is a history of calls, not the current state.
    EXPECT_EQ(CrashReporter::KeyWrites(),
              (std::vector<CustomKeyWrite>{{"level", "3"}, {"level", std::nullopt}, {"stage", "0"}}));
    // Writing no value keeps the key with an empty entry instead of erasing it. With the key gone,
    // at() would throw.
    EXPECT_EQ(CrashReporter::CustomKeys().at("level"), std::nullopt);
    EXPECT_EQ(CrashReporter::Logs(), std::vector<std::string>{"CORE MESSAGE :: hello"});
    ASSERT_EQ(CrashReporter::Exceptions().size(), 1u);
    EXPECT_EQ(CrashReporter::Exceptions().front().message, "broken");

    const std::vector<json> lines = ReadLines(m_file);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (json{{"call", "SetCollectionEnabled"}, {"enabled", true}}));
    EXPECT_EQ(lines[2], (json{{"call", "SetCustomKey"}, {"key", "level"}, {"value", nullptr}}));
    EXPECT_EQ(lines[5]["call"], "LogException");
}

TEST_F(VendorRecordersTest, EventAnalyticsRecordsPropertiesAndEventsWithTheirParameters) {
    EventAnalytics::SetRecordFile(m_file);
    EventAnalytics::SetUserProperty("environment", "production");
    EventAnalytics::LogEvent("ads_watched_5");
    EventAnalytics::LogEvent("ad_impression", {{std::string(EventAnalytics::PARAMETER_VALUE), 0.25},
                                               {std::string(EventAnalytics::PARAMETER_CURRENCY), std::string("USD")}});

    EXPECT_EQ(EventAnalytics::UserProperties().at("environment"), "production");
    ASSERT_EQ(EventAnalytics::Events().size(), 2u);
    EXPECT_EQ(EventAnalytics::Events()[0], (LoggedEvent{"ads_watched_5", {}}));
    // Parameters keep the order in which they were passed, so index 1 is the currency.
    EXPECT_EQ(EventAnalytics::Events()[1].parameters[1].value, ParameterValue(std::string("USD")));

    const std::vector<json> lines = ReadLines(m_file);
    ASSERT_EQ(lines.size(), 3u);
    // In the file the parameters become one object keyed by name, not a list. The nested braces
    // build that object because nlohmann::json reads a list of pairs that each start with a string
    // as an object.
    EXPECT_EQ(lines[2], (json{{"call", "LogEvent"},
                              {"name", "ad_impression"},
                              {"parameters", {{"value", 0.25}, {"currency", "USD"}}}}));
}

TEST_F(VendorRecordersTest, AWholeRunOfCrashKeysKeepsMemoryBoundedAndEveryWriteInTheFile) {
    CrashReporter::SetRecordFile(m_file);
    // Derived from LIMIT, so the test still overruns the memory by ten writes if the limit
    // changes.
    constexpr std::size_t writes = RecentRecords<CustomKeyWrite>::LIMIT + 10;
    for (std::size_t second = 0; second < writes; ++second)
        CrashReporter::SetCustomKey("time_since_startup", std::to_string(second));

    const std::vector<CustomKeyWrite> kept = CrashReporter::KeyWrites();
    ASSERT_EQ(kept.size(), RecentRecords<CustomKeyWrite>::LIMIT);
    // The oldest writes are the ones dropped: with values counting from 0 and ten too many, "0" to
    // "9" are gone and the first one kept is "10".
    EXPECT_EQ(kept.front().value, std::to_string(writes - RecentRecords<CustomKeyWrite>::LIMIT));
    // The current value of a key follows the newest write, and the file, unlike the memory, has no
    // limit and holds all the writes.
    EXPECT_EQ(CrashReporter::CustomKeys().at("time_since_startup"), std::to_string(writes - 1));
    EXPECT_EQ(ReadLines(m_file).size(), writes);
}

// Naming a file empties it, even when it is the one already in use, so only the event logged after
// the second SetRecordFile is left. Lines that are still needed must be read before the file is
// named again.
TEST_F(VendorRecordersTest, ANewRecordFileStartsEmpty) {
    EventAnalytics::SetRecordFile(m_file);
    EventAnalytics::LogEvent("first_run");
    EventAnalytics::SetRecordFile(m_file);
    EventAnalytics::LogEvent("second_run");

    const std::vector<json> lines = ReadLines(m_file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "second_run");
}

}  // namespace
}  // namespace vendors::remoteconfig
