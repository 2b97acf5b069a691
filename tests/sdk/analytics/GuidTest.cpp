// Join ids come from a pool of random bytes: they must stay unique past a refill of the pool and
// across a fork, where the child must not hand out the ids its parent still holds.

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/Guid.h"
#include "tests/support/RunChildAndKill.h"

namespace ZRAnalytics::Analytics {
namespace {

TEST(GuidTest, IdsAreVersionFourAndUniquePastSeveralPoolRefills) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Guid::NewGuidText();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
}

TEST(GuidTest, AForkedChildDrawsOtherIdsThanItsParent) {
    (void)Guid::NewGuidText();  // the pool now holds the parent's next ids
    std::vector<std::string> childIds;
    ASSERT_NO_FATAL_FAILURE(zrtest::RunChildAndKill(
        [](int fd) {
            for (int i = 0; i < 3; ++i) zrtest::Report(fd, Guid::NewGuidText());
            zrtest::Report(fd, "!");
        },
        [&childIds](int fd) { return zrtest::ReadReport(fd, childIds); }));
    ASSERT_EQ(childIds.size(), 3u);
    const std::set<std::string> child(childIds.begin(), childIds.end());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(child.contains(Guid::NewGuidText()));
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
