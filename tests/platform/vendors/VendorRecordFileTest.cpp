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
    RunFrames(storereview::ReviewManager::DEFAULT_ANSWER_DELAY_FRAMES + 1);
    (void)store.LaunchReviewFlow(request->GetResult());
    social::SocialSdk::Init({});
    RunFrames(social::SocialSdk::DEFAULT_INIT_DELAY_FRAMES + 1);
    social::SocialSdk::LogAppEvent("level_achieved", 2.0f, {{"level", std::int64_t{3}}});

    EXPECT_EQ(Lines("consent.jsonl"), (std::vector<json>{{{"call", "Update"}, {"tagForUnderAgeOfConsent", true}}}));
    EXPECT_EQ(Lines("review.jsonl"), (std::vector<json>{{{"call", "RequestReviewFlow"}},
                                                       {{"call", "LaunchReviewFlow"}, {"flowId", 1}}}));
    EXPECT_EQ(Lines("social.jsonl"), (std::vector<json>{{{"call", "LogAppEvent"},
                                                         {"name", "level_achieved"},
                                                         {"valueToSum", 2.0},
                                                         {"parameters", {{"level", 3}}}}}));
}

TEST_F(VendorRecordFileTest, AFileThatCannotBeMadeIsLoggedOnceAndWritesNothing) {
    const auto blocker = m_folder.Path() / "not-a-folder";
    std::ofstream(blocker) << "a file where the folder should be";
    VendorRecordFile file;
    file.Open(blocker / "calls.jsonl");
    file.Append({{"call", "Log"}});
    file.Append({{"call", "Log"}});

    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    EXPECT_FALSE(std::filesystem::exists(blocker / "calls.jsonl"));
}

}  // namespace
}  // namespace vendors
