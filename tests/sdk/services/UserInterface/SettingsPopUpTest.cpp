// The settings pop-up from its shipped template: the switches offered by the core settings' audio
// area and flipped through the audio service, the consent links by region, and the feedback e-mail
// with and without network.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/core/UI/PopUpInfo.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/services/GDPR/GDPRManager.h"
#include "sdk/services/UserInterface/FeedbackEmail.h"
#include "sdk/services/UserInterface/SettingsButton.h"
#include "sdk/services/UserInterface/SettingsPopUp.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace ZRUserInterface {
namespace {

using engine::ui::Inspector;

// Audio is published before Open presses the button. GDPRManager is owned by the fixture, and the
// umbrella is only given a pointer to it.
class SettingsPopUpTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        PublishAudio();
    }

    // Opened by the settings button, in the region, with the audio area's switches.
    void Open(const std::string& region, bool enableMusic = true, bool enableSFX = true) {
        engine::DeviceProfile profile;
        profile.m_networkCountry = region;
        // A fatal assertion needs a function returning void, so Open hands the pop-up over through
        // m_popUp. It also leaves only Open, not the test that called it.
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
        // This is a copy of the audio area. The two switches take effect only when SetAudio writes
        // it back, which has to come before the press that opens the pop-up.
        ZRGameSettings::Audio audio = CoreSettings().Audio();
        audio.SetEnableMusic(enableMusic);
        audio.SetEnableSFX(enableSFX);
        CoreSettings().SetAudio(audio);
        m_gdpr.Initialise(
            engine::GameObject::Create("DeviceSettingsManager")->AddComponent<ZRCore::Utils::DeviceSettingsManager>(),
            {});
        ZRCore::Umbrella::InitialiseGDPRUmbrella(&m_gdpr);
        engine::GameObject* button = engine::GameObject::Create("SettingsButton");
        button->AddComponent<engine::ui::Button>();
        button->AddComponent<SettingsButton>()->OnPress();
        RunFrames(30);
        // The search goes by type, so a pop-up from an earlier Open must be closed before the next
        // one.
        m_popUp = engine::Object::FindObjectOfType<SettingsPopUp>();
        ASSERT_NE(m_popUp, nullptr);
    }
    // Keeps the order in which the inspector lists the buttons, so the comparison checks their
    // order as well as their presence.
    [[nodiscard]] static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& button : Inspector::Buttons()) labels.push_back(button.label);
        return labels;
    }
    // Looks the switch up by its full path in the scene, so renaming an object in the template
    // breaks it. A missing switch gives an empty string, and the test then fails on the comparison
    // instead of on a null pointer.
    [[nodiscard]] static std::string SwitchState(const std::string& name) {
        const auto* toggle = engine::GameObject::Find("GameplayCanvas/PopUp-Settings(Clone)/Panel/" + name);
        return toggle ? toggle->GetComponent<ZRCore::UI::UIAnimator>()->GetCurrentAnim() : "";
    }

    ZRGDPR::GDPR::GDPRManager m_gdpr;
    SettingsPopUp* m_popUp = nullptr;
};

// GB asks for consent and so adds "Ad Preferences"; the US case lacks it. That case also turns
// music off, which removes "Music" while "Sound" stays.
TEST_F(SettingsPopUpTest, OffersTheSwitchesTheAudioAreaAllowsAndTheAdPreferencesInConsentCountries) {
    struct Case {
        const char* region;
        bool enableMusic;
        std::vector<std::string> labels;
    };
    for (const Case& testCase :
         {Case{"GB",
               true,
               {"Sound", "Music", "Send Feedback", "Privacy Policy", "Ad Preferences", "Terms & Conditions", "Close"}},
          Case{"US", false, {"Sound", "Send Feedback", "Privacy Policy", "Terms & Conditions", "Close"}}}) {
        SCOPED_TRACE(testCase.region);
        Open(testCase.region, testCase.enableMusic);
        // Without a haptics service the haptics switch is not offered either.
        EXPECT_EQ(Labels(), testCase.labels);
        // The labels come from all the buttons on show, so the first pop-up has to be closed, with
        // frames to finish, before the next region opens its own.
        ASSERT_TRUE(Inspector::Click("Close"));
        RunFrames(30);
    }
}

// The switch first rests in "On" without a slide; the slides appear only after a press. The frames
// after each press give the animator time to enter the new state.
TEST_F(SettingsPopUpTest, APressFlipsTheSwitchThroughTheAudioServiceWithItsSlideAndSound) {
    Open("GB");
    EXPECT_EQ(SwitchState("SoundToggle"), "On");
    EXPECT_EQ(EffectsChannel().clip().get(), Clip(&ZRAudio::AudioSoundList::ButtonPositive));

    ASSERT_TRUE(Inspector::Click("Sound"));
    EXPECT_FALSE(ZRCore::Umbrella::Audio()->SFXEnabled());
    RunFrames(2);
    EXPECT_EQ(SwitchState("SoundToggle"), "SlideOff");
    // Switching the effects off still puts the negative clip on the channel. The check is on the
    // clip chosen, not on whether it can be heard.
    EXPECT_EQ(EffectsChannel().clip().get(), Clip(&ZRAudio::AudioSoundList::ButtonNegative));

    ASSERT_TRUE(Inspector::Click("Sound"));
    EXPECT_TRUE(ZRCore::Umbrella::Audio()->SFXEnabled());
    RunFrames(2);
    EXPECT_EQ(SwitchState("SoundToggle"), "SlideOn");
    EXPECT_EQ(EffectsChannel().clip().get(), Clip(&ZRAudio::AudioSoundList::ButtonPositive));
}

TEST_F(SettingsPopUpTest, TheFeedbackEMailNeedsNetworkElseTheInfoPopUpShows) {
    Open("GB");
    // The network goes away after the pop-up has opened, so reachability has to be read at the
    // press and not on opening.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Inspector::Click("Send Feedback"));
    RunFrames(30);
    EXPECT_TRUE(m_urlsOpened.Urls().empty());
    EXPECT_NE(engine::Object::FindObjectOfType<ZRCore::UI::PopUpInfo>(), nullptr);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The handler is called directly while the info pop-up is still open. The list must then hold
    // exactly one link, which shows that the earlier attempt was dropped and not kept for later.
    m_popUp->OnEmailPressed();
    EXPECT_EQ(m_urlsOpened.Urls(),
              std::vector<std::string>{"mailto:support@zarrow.example?subject=Patrol%20feedback&body=Please%20write%20"
                                       "your%20message%20above%20this%20line.%0A%0AInstall%20id%3A%20" +
                                       FeedbackEmail::Escape(m_stats.GetInstallId().value())});
}

}  // namespace
}  // namespace ZRUserInterface
