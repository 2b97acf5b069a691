// The stand-ins that record what they were asked write one JSON line per call to the file the host
// names; a file that cannot be made is logged and costs the calls nothing.

#include "platform/vendors/VendorRecordFile.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/social/SocialSdk.h"
#include "platform/vendors/storereview/ReviewManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors {
namespace {

using nlohmann::json;

class VendorRecordFileTest : public zrtest::EngineTest {
protected:
    // A file that cannot be opened gives an empty list, while a line that is not whole JSON makes
    // the parse throw and fails the test.
    [[nodiscard]] std::vector<json> Lines(const std::string& name) const {
        std::vector<json> lines;
        std::ifstream in(m_folder.Path() / name);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    zrtest::TempFolder m_folder;
};

TEST_F(VendorRecordFileTest, ConsentReviewAndSocialCallsAreWrittenWithWhatTheyWereAsked) {
    consent::ConsentInformation::SetRecordFile(m_folder.Path() / "consent.jsonl");
    storereview::ReviewManager::SetRecordFile(m_folder.Path() / "review.jsonl");
    social::SocialSdk::SetRecordFile(m_folder.Path() / "social.jsonl");

    consent::ConsentInformation::Update({.tagForUnderAgeOfConsent = true}, {});
    storereview::ReviewManager store;
    const auto request = store.RequestReviewFlow();
    // The review request must be answered before its result is passed on, so the frames run to one
    // past the default delay.
    RunFrames(storereview::ReviewManager::DEFAULT_ANSWER_DELAY_FRAMES + 1);
    (void)store.LaunchReviewFlow(request->GetResult());
    social::SocialSdk::Init({});
    RunFrames(social::SocialSdk::DEFAULT_INIT_DELAY_FRAMES + 1);
    social::SocialSdk::LogAppEvent("level_achieved", 2.0f, {{"level", std::int64_t{3}}});

    EXPECT_EQ(Lines("consent.jsonl"), (std::vector<json>{{{"call", "Update"}, {"tagForUnderAgeOfConsent", true}}}));
    EXPECT_EQ(Lines("review.jsonl"), (std::vector<json>{{{"call", "RequestReviewFlow"}},
                                                       {{"call", "LaunchReviewFlow"}, {"flowId", 1}}}));
    // Initialising the social SDK leaves no line: the event logged afterwards is the only one
    // expected.
    EXPECT_EQ(Lines("social.jsonl"), (std::vector<json>{{{"call", "LogAppEvent"},
                                                         {"name", "level_achieved"},
                                                         {"valueToSum", 2.0},
                                                         {"parameters", {{"level", 3}}}}}));
}

TEST_F(VendorRecordFileTest, AFileThatCannotBeMadeIsLoggedOnceAndWritesNothing) {
    const auto blocker = m_folder.Path() / "not-a-folder";
    // The temporary stream closes at the end of this statement, so a plain file already stands
    // where Open needs a folder.
    std::ofstream(blocker) << "a file where the folder should be";
    VendorRecordFile file;
    file.Open(blocker / "calls.jsonl");
    file.Append({{"call", "Log"}});
    file.Append({{"call", "Log"}});

    // One error in all for the failed Open and the two Appends after it.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(std::filesystem::exists(blocker / "calls.jsonl"));
}

TEST_F(VendorRecordFileTest, ALongRunKeepsItsLatestCallsInBoundedRoom) {
    // A key written again and again, in all more than twice the room, then a call with a text of megabytes.
    VendorRecordFile file;
    file.Open(m_folder.Path() / "calls.jsonl");
    const std::string padding(1000, ' ');
    for (int second = 0; second < 10'000; ++second)
        file.Append(
            {{"call", "SetCustomKey"}, {"key", "time_since_start_up"}, {"value", padding + std::to_string(second)}});
    EXPECT_EQ(Lines("calls.jsonl").back()["value"], padding + "9999");
    // The text is 8 * 1024 * 1024 = 8388608 bytes, the count expected in the shortened record
    // below.
    file.Append({{"call", "Log"}, {"text", std::string(8 * 1024 * 1024, 'x')}});

    // Asking the size of a missing file throws, so this also proves that the older calls were
    // moved to the second file.
    for (const char* name : {"calls.jsonl", "calls.jsonl.1"})
        EXPECT_LE(std::filesystem::file_size(m_folder.Path() / name), VendorRecordFile::MAX_FILE_BYTES) << name;
    // A long text keeps its first MAX_TEXT_BYTES bytes, followed by a note of its full length, and
    // the line remains valid JSON.
    EXPECT_EQ(Lines("calls.jsonl").back()["text"],
              std::string(VendorRecordFile::MAX_TEXT_BYTES, 'x') + "... (8388608 bytes in all)");

    // The next run's file holds that run's calls alone.
    file.Open(m_folder.Path() / "calls.jsonl");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "calls.jsonl.1"));
}

}  // namespace
}  // namespace vendors
