/*
 * Tests the terms-of-use pop-up as the first entry of the start-up queue. A boot builds the queue,
 * lets the manager and a follower join it, and then raises the loading event that sets it going;
 * the follower's counter shows when the terms have given up their turn. The tests end that turn by
 * accepting, by a back press, through an answer stored earlier or by having no template, and
 * compare the counters, the saved flag and the analytics events.
 */
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Loading/StartupTemplates.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/ZRTermsOfUsePopup.h"
#include "sdk/core/ZRTermsOfUsePopupManager.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/sdk/core/StartupFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace ZRCore {
namespace {

using Events::CoreEvents;
using SaveData::BucketCore;

constexpr const char* NEXT_ID = "LocalPushNotificationsBase.RegisterForPermission";

// The terms of use in the start-up queue, with another pop-up queued after them.
class ZRTermsOfUsePopupManagerTest : public zrtest::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Registration must come before the lookup below, which finds the pop-up's template by
        // name.
        Loading::StartupTemplates::Register();
        m_coreUIInterface->SetTermsOfUsePopup(
            engine::TemplateRegistry::Find(Loading::StartupTemplates::TERMS_OF_USE_POPUP));
        m_textManager.Initialise();
        Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        Umbrella::InitialiseLoading(&m_loading);
    }

    // A fresh queue as at a boot: the terms, then the next pop-up, once the loading screen shows.
    void Boot() {
        // Emplacing destroys the queue of an earlier boot, so one test can boot twice. The
        // counters are not reset and add up over both boots.
        m_queue.emplace(
            std::vector<std::string>{std::string(ZRTermsOfUsePopupManager::TERMS_OF_USE_POPUP_PRIORITY), NEXT_ID});
        m_queue->Initialise();
        m_manager.Initialise(m_coreUIInterface, &*m_queue);
        m_queue->Subscribe({*this, &ZRTermsOfUsePopupManagerTest::ShowNext, "ShowNext"}, NEXT_ID);
        // Raised last, because both entries must have joined the queue before it starts.
        Loading::LoadingManager::OnLoadingStarted().Invoke();
    }
    void ShowNext() { ++m_nextShown; }

    [[nodiscard]] static std::string TextAt(const std::string& path) {
        const engine::GameObject* object =
            engine::GameObject::Find("CoreCanvas/PopUpTermsOfUse(Clone)/Content/" + path);
        // A missing object yields a marker text, so the comparison fails with a readable message
        // instead of a null dereference.
        return object ? object->GetComponent<engine::ui::Text>()->text() : "<missing>";
    }

    ZRLocalisation::Localisation::TextManager m_textManager;
    Loading::LoadingManager m_loading;
    std::optional<EventsQueue> m_queue;
    ZRTermsOfUsePopupManager m_manager;
    int m_nextShown = 0;
    int m_accepted = 0;
    // Declared after m_accepted, so the counter exists before the subscription and outlives it.
    ZRCore::Subscription m_acceptance = CoreEvents::OnTermsOfUseAccepted().Subscribe([this] { ++m_accepted; });
};

TEST_F(ZRTermsOfUsePopupManagerTest, InitialiseNamesTheMissingArgument) {
    EventsQueue queue({});
    struct Case {
        UI::CoreUI::IDelegate* del;
        EventsQueue* eventsQueue;
        std::string name;
    };
    for (const Case& c : {Case{nullptr, &queue, "del"}, Case{m_coreUIInterface, nullptr, "eventsQueue"}}) {
        try {
            m_manager.Initialise(c.del, c.eventsQueue);
            // Does not stop the loop, so the second argument is checked even if the first one
            // raised nothing.
            ADD_FAILURE() << "no exception for " << c.name;
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(std::string(e.what()), c.name);
        }
    }
}

TEST_F(ZRTermsOfUsePopupManagerTest, AcceptingOnALandscapeScreenIsStoredAndAskedOnlyOnce) {
    // Set before the boot that opens the pop-up. A width of 2400 against a height of 1080 makes
    // the screen landscape, which is what calls for the scale factor checked below.
    engine::Screen::SetResolution(2400, 1080);
    Boot();
    RunFrames(1);
    EXPECT_EQ(UI::PopUpBase::NumPopupsActive(), 1);
    // The open pop-up holds the queue, so the next entry has not had its turn.
    EXPECT_EQ(m_nextShown, 0);
    EXPECT_EQ(TextAt("Title"), "Terms of Use");
    EXPECT_EQ(TextAt("PrivacyPolicy/Label"), "<u>Privacy Policy</u>");
    EXPECT_EQ(TextAt("TermsOfService/Label"), "<u>Terms of Service</u>");
    const engine::GameObject* content = engine::GameObject::Find("CoreCanvas/PopUpTermsOfUse(Clone)/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, ZRTermsOfUsePopup::LANDSCAPE_SCALE_FACTOR);

    ASSERT_TRUE(engine::ui::Inspector::Click("Accept"));
    // The answer is stored by the time the click returns, without waiting for the outro.
    EXPECT_TRUE(BucketCore::TermsOfUseAccepted());
    RunFor(0.5f);  // the outro
    EXPECT_EQ(m_accepted, 1);
    EXPECT_EQ(m_nextShown, 1);
    EXPECT_FALSE(UI::PopUpBase::IsTherePopupActive());

    // The next boot reads the stored answer and goes straight on.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(m_prefsFile);
    SaveData::SaveDataManager nextBoot;
    nextBoot.Initialise(nullptr, {}, nullptr);
    ASSERT_TRUE(BucketCore::TermsOfUseAccepted());
    Boot();
    // One from the first boot plus one from this. No frame runs after Boot, so the turn passes
    // within the boot itself.
    EXPECT_EQ(m_nextShown, 2);
    EXPECT_FALSE(UI::PopUpBase::IsTherePopupActive());
}

TEST_F(ZRTermsOfUsePopupManagerTest, ThePopupEventReportsTheOpeningAndTheAcceptance) {
    using Sent = std::vector<std::pair<std::string, std::string>>;
    // Created before the boot so that the opening event is recorded as well.
    zrtest::AnalyticsEventLog analytics;
    Boot();
    RunFrames(1);
    EXPECT_TRUE(engine::ui::Inspector::Click("Accept"));
    Sent sent;
    for (const auto& event : analytics.Named("player_popup"))
        sent.emplace_back(zrtest::AnalyticsEventLog::Text(event, "app_action_type"),
                          zrtest::AnalyticsEventLog::Text(event, "app_action_context"));
    EXPECT_EQ(sent, (Sent{{"PopUpTermsOfUse", "open"}, {"PopUpTermsOfUse", "close"}}));
}

TEST_F(ZRTermsOfUsePopupManagerTest, ABackPressEndsTheTurnWithoutAnAcceptance) {
    Boot();
    RunFrames(1);
    CoreEvents::SendSystemBackPressedEvent();
    RunFor(0.5f);
    // Closing by a back press passes the turn on like an acceptance does, but the answer stays
    // open.
    EXPECT_EQ(m_nextShown, 1);
    EXPECT_EQ(m_accepted, 0);
    EXPECT_FALSE(m_manager.AreTermsOfUseAccepted());
}

TEST_F(ZRTermsOfUsePopupManagerTest, WithoutATemplateTheTurnEndsAtOnce) {
    m_coreUIInterface->SetTermsOfUsePopup(nullptr);
    Boot();
    // No frame has run, so the missing template is handled while the queue starts.
    EXPECT_EQ(m_nextShown, 1);
    EXPECT_FALSE(UI::PopUpBase::IsTherePopupActive());
}

}  // namespace
}  // namespace ZRCore
