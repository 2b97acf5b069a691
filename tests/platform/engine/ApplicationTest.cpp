#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include "platform/os/Files.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace engine {
namespace {

TEST(ApplicationTest, OpenURLRecordsEveryAddressInOrder) {
    int errors = 0;
    const auto capture = Debug::MessageReceived().Subscribe([&errors](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    Application::OpenURL("https://example.com/privacy");
    Application::OpenURL("");
    Application::OpenURL("market://details?id=x");
    Application::OpenURL("https://example.com/privacy");
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"https://example.com/privacy", "market://details?id=x",
                                        "https://example.com/privacy"}));
    EXPECT_EQ(errors, 1);
}

TEST(ApplicationTest, HostLifecycleIsRecordedBeforeItsEventIsRaised) {
    std::vector<std::string> seen;
    const auto focus = Application::focusChanged().Subscribe([&seen](bool focused) {
        seen.push_back("focus " + std::to_string(focused) + " recorded " + std::to_string(Application::isFocused()));
    });
    const auto pause = Application::pauseChanged().Subscribe([&seen](bool paused) {
        seen.push_back("pause " + std::to_string(paused) + " recorded " + std::to_string(Application::IsPaused()));
    });
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::IsPaused());

    Application::HostSetFocus(false);
    Application::HostSetPause(true);
    Application::HostSetPause(true);  // every delivery is raised
    Application::HostSetPause(false);
    Application::HostSetFocus(true);

    EXPECT_EQ(seen, (std::vector<std::string>{"focus 0 recorded 0", "pause 1 recorded 1", "pause 1 recorded 1",
                                              "pause 0 recorded 0", "focus 1 recorded 1"}));
}

TEST(ApplicationTest, QuitOnlyRecordsTheRequestAndTheHostDeliversQuittingOnce) {
    std::vector<bool> playingWhileQuitting;
    const auto quitting =
        Application::quitting().Subscribe([&] { playingWhileQuitting.push_back(Application::isPlaying()); });

    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(playingWhileQuitting.empty());

    Application::HostQuit();
    Application::HostQuit();
    EXPECT_EQ(playingWhileQuitting, std::vector<bool>{true});
    EXPECT_FALSE(Application::isPlaying());
}

TEST(ApplicationTest, ApplyProfileSetsApplicationAndScreen) {
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::persistentDataPath(), platform::Files::DefaultPersistentDataPath().string());

    DeviceProfile profile;
    profile.m_version = "2.3.1";
    profile.m_identifier = "com.example.test";
    profile.m_platform = RuntimePlatform::IPhonePlayer;
    profile.m_systemLanguage = "German";
    profile.m_screenWidth = 750;
    profile.m_screenHeight = 1334;
    profile.m_dpi = 326.0f;
    profile.m_safeArea = {0.0f, 34.0f, 750.0f, 1256.0f};
    profile.m_refreshRate = 120;
    profile.m_deviceModel = "Test Phone";
    profile.m_internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    Application::SetInternetReachability(NetworkReachability::NotReachable);

    ASSERT_TRUE(Application::ApplyProfile(profile));
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_EQ(Application::identifier(), "com.example.test");
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::systemLanguage(), "German");
    EXPECT_EQ(Application::profile().m_deviceModel, "Test Phone");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Screen::width(), 750);
    EXPECT_EQ(Screen::height(), 1334);
    EXPECT_EQ(Screen::dpi(), 326.0f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 34.0f, 750.0f, 1256.0f}));
    EXPECT_EQ(Screen::currentRefreshRate(), 120);
}

TEST(ApplicationTest, AProfileWithAProblemIsLoggedAndNotAppliedAtAll) {
    const std::vector<std::function<void(DeviceProfile&)>> faults = {
        [](DeviceProfile& p) { p.m_screenWidth = 0; },
        [](DeviceProfile& p) { p.m_screenHeight = -1; },
        [](DeviceProfile& p) { p.m_dpi = 0.0f; },
        [](DeviceProfile& p) { p.m_refreshRate = 0; },
        [](DeviceProfile& p) { p.m_safeArea.height = 2400.0f; },
        [](DeviceProfile& p) { p.m_safeArea.x = -1.0f; },
        [](DeviceProfile& p) { p.m_safeArea.width = -10.0f; },
        [](DeviceProfile& p) { p.m_systemMemorySize = -1; },
        [](DeviceProfile& p) { p.m_platform = static_cast<RuntimePlatform>(7); },
        [](DeviceProfile& p) { p.m_internetReachability = static_cast<NetworkReachability>(-1); },
    };
    int errors = 0;
    const auto capture = Debug::MessageReceived().Subscribe([&errors](LogType type, const std::string&) {
        if (type == LogType::Error) ++errors;
    });
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE("fault " + std::to_string(i));
        DeviceProfile profile;
        profile.m_version = "9.9.9";
        faults[i](profile);
        EXPECT_TRUE(profile.Problem().has_value());
        EXPECT_FALSE(Application::ApplyProfile(profile));
        EXPECT_EQ(Application::version(), "1.0.0");
        EXPECT_EQ(Screen::width(), 1080);
        EXPECT_EQ(Screen::height(), 2340);
    }
    EXPECT_EQ(errors, static_cast<int>(faults.size()));
    EXPECT_FALSE(DeviceProfile{}.Problem().has_value());
}

TEST(ScreenTest, SetResolutionScalesTheSafeAreaWithTheScreen) {
    Screen::SetResolution(540, 1170);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 1170);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.0f, 0.0f, 540.0f, 1130.0f}));

    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::width(), 540);
}

}  // namespace
}  // namespace engine
