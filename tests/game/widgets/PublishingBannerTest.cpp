/*
 * Presses the publishing banner with a range of links and checks which addresses the application
 * was asked to open. Each press first puts its link into the published settings, then compares the
 * record of opened addresses before and after. A second fixture presses the banner with no
 * settings published.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/widgets/PublishingBanner.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedCoreSettings.h"

namespace {

class PublishingBannerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
    }
    // The addresses opened by one press with this publishing link.
    std::vector<std::string> PressWith(const std::string& link) {
        // The links are copied, changed and set back as a whole, so the other links keep their
        // values.
        ZRGameSettings::Links links = m_settings.Settings().Links();
        links.SetPublishingLink(link);
        m_settings.Settings().SetLinks(links);
        // The record grows over the whole test, so only the entries past this mark belong to the
        // press. After the two rows that open, a refused third link yields an empty range.
        const std::size_t before = engine::Application::OpenedUrls().size();
        m_banner->OnClickedPublishingBanner();
        const auto& opened = engine::Application::OpenedUrls();
        return {opened.begin() + static_cast<std::ptrdiff_t>(before), opened.end()};
    }

    // Members are initialised in order, so the banner exists before the settings do. It has to
    // read the link at the press rather than when it is created.
    PublishingBanner* m_banner = engine::GameObject::Create("Banner")->AddComponent<PublishingBanner>();
    zrtest::PublishedCoreSettings m_settings;
};

TEST_F(PublishingBannerTest, OnlyAnHttpsLinkOpens) {
    struct Row {
        std::string link;
        bool opens;
    };
    // The scheme matches in either case, but the link is opened as written, so the second row
    // expects its capitals back. A link also needs a host, and a space or line break refuses it
    // whole: the last row must not open its first half.
    const std::vector<Row> rows{{"https://publisher.example/games", true},
                                {"HTTPS://publisher.example", true},
                                {"", false},
                                {"http://publisher.example", false},
                                {"javascript:alert(1)", false},
                                {"file:///etc/passwd", false},
                                {"https://", false},
                                {"https:///path", false},
                                {"https://publisher.example/a b", false},
                                {"https://publisher.example\nhttps://other.example", false}};
    for (const Row& row : rows) {
        const std::vector<std::string> opened = PressWith(row.link);
        EXPECT_EQ(opened, row.opens ? std::vector<std::string>{row.link} : std::vector<std::string>{}) << row.link;
    }
}

// This fixture has no PublishedCoreSettings member, so the press has to cope without a link to
// read.
class PublishingBannerWithoutSettingsTest : public zrtest::EngineTest {};

TEST_F(PublishingBannerWithoutSettingsTest, NothingOpens) {
    const std::size_t before = engine::Application::OpenedUrls().size();
    engine::GameObject::Create("Banner")->AddComponent<PublishingBanner>()->OnClickedPublishingBanner();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), before);
}

}  // namespace
