// The cross-promotion button: hidden without a publishing link, otherwise opening the link the
// settings name at the press.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "sdk/services/GameCore/PublishButton.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace ZRGameCore {
namespace {

// Fixture whose order of calls matters: SetLinks comes before AddButton, which runs one frame so
// that the button has settled its own visibility before a test looks at it.
class PublishButtonTest : public zrtest::PlayerServicesFixture {
protected:
    void SetLinks(const std::string& publishingLink) {
        // Links are copied, changed and written back whole, so the other links in the settings
        // keep their values.
        ZRGameSettings::Links links = CoreSettings().Links();
        links.SetPublishingLink(publishingLink);
        CoreSettings().SetLinks(links);
    }
    PublishButton& AddButton() {
        auto& button = *engine::GameObject::Create("PublishButton")->AddComponent<PublishButton>();
        RunFrames(1);
        return button;
    }
};

TEST_F(PublishButtonTest, WithoutAPublishingLinkTheButtonHidesItself) {
    SetLinks("");
    EXPECT_FALSE(AddButton().gameObject()->activeSelf());
}

TEST_F(PublishButtonTest, APressOpensTheLinkTheSettingsNameAtThePress) {
    SetLinks("https://publisher.example/first");
    PublishButton& button = AddButton();
    EXPECT_TRUE(button.gameObject()->activeSelf());
    // The link changes after the button has appeared, so a button that remembered the first link
    // would fail here.
    SetLinks("https://publisher.example/later");
    button.OnPublishPressed();
    // Comparing the whole list also proves that one press opens exactly one link.
    EXPECT_EQ(m_urlsOpened.Urls(), std::vector<std::string>{"https://publisher.example/later"});
}

}  // namespace
}  // namespace ZRGameCore
