/*
 * Checks how the device settings manager passes answers from the Java side to the settings'
 * callers: the advertising identifier, the store country and product locales. Java's answers come
 * as messages addressed to a game object and method by name, and are delivered as frames run. The
 * identifier arrives as text with a tracking flag behind a "~"; callers wait until a readable
 * answer comes, and later callers get the kept one. Each test starts from a fresh manager and a
 * profile with a known identifier.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AdvertisingIdClientInfo.h"
#include "platform/android/MessageBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::Utils {
namespace {

using platform::android::AdvertisingIdClientInfo;
using platform::android::MessageBridge;

struct AdvertisingId {
    std::string identifier;
    bool trackingAllowed;

    // Lets whole lists of answers be compared, so a missing, repeated or altered answer fails the
    // same check.
    friend bool operator==(const AdvertisingId&, const AdvertisingId&) = default;
};

// The manager on its bridge object, as the launch sequence makes it.
class DeviceSettingsManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::DeviceProfile profile;
        profile.m_advertisingId = "device-ad-id";
        profile.m_advertisingTrackingEnabled = false;
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
        // The object's name is the address MessageBridge::SendMessage uses below, so the two must
        // stay equal.
        m_manager = engine::GameObject::Create("DeviceSettingsManager")->AddComponent<DeviceSettingsManager>();
    }

    // Asks for the identifier; the answers are collected in `answers`.
    void Ask(std::vector<AdvertisingId>& answers) {
        // The callback may wait in the manager for several frames and refers to the vector, which
        // therefore has to outlive the wait.
        m_manager->Settings()->RunAdvertisingIdPlugin([&answers](const std::string& identifier, bool trackingAllowed) {
            answers.push_back({identifier, trackingAllowed});
        });
    }
    // Only sends the message; a frame has to run before the manager has handled it.
    static void AnswerFromJava(std::string answer) {
        MessageBridge::SendMessage("DeviceSettingsManager", "_OnAdvertisingIDReceived", std::move(answer));
    }
    // The requests of this test: the plug-in counts those of the whole process.
    [[nodiscard]] int JavaRequests() const {
        return AdvertisingIdClientInfo::getInstance().requestCount() - m_requestsBefore;
    }

    zrtest::SdkLogCapture m_sdkLog;
    DeviceSettingsManager* m_manager = nullptr;
    // Taken when the fixture is built, before the test can ask for anything, and subtracted in
    // JavaRequests.
    int m_requestsBefore = AdvertisingIdClientInfo::getInstance().requestCount();
};

TEST_F(DeviceSettingsManagerTest, RequestsBeforeTheAnswerGetItOnceAndALaterOneAtOnce) {
    std::vector<AdvertisingId> first;
    std::vector<AdvertisingId> second;
    Ask(first);
    Ask(second);
    // Each request made before an answer goes to Java again, so two answers are on their way.
    EXPECT_EQ(JavaRequests(), 2);
    EXPECT_TRUE(first.empty());

    // Two frames leave room for both answers. Each list still holds one entry, so the second
    // answer does not call the callbacks again.
    RunFrames(2);
    const AdvertisingId expected{"device-ad-id", false};
    EXPECT_EQ(first, std::vector<AdvertisingId>{expected});
    EXPECT_EQ(second, std::vector<AdvertisingId>{expected});

    std::vector<AdvertisingId> third;
    // No frame runs after this call: the kept identifier is handed over inside it, and the Java
    // count stays at 2.
    Ask(third);
    EXPECT_EQ(third, std::vector<AdvertisingId>{expected});
    EXPECT_EQ(JavaRequests(), 2);
}

struct JavaAnswer {
    std::string text;
    AdvertisingId expected;
};

void PrintTo(const JavaAnswer& answer, std::ostream* out) { *out << '"' << answer.text << '"'; }

class DeviceSettingsManagerAnswerTest : public DeviceSettingsManagerTest,
                                        public testing::WithParamInterface<JavaAnswer> {};

// The answer comes before anyone has asked. It is kept all the same, so the later request is
// served at once and Java is not asked.
TEST_P(DeviceSettingsManagerAnswerTest, SplitsTheIdentifierFromTheFlag) {
    AnswerFromJava(GetParam().text);
    RunFrames(1);

    std::vector<AdvertisingId> answers;
    Ask(answers);
    EXPECT_EQ(answers, std::vector<AdvertisingId>{GetParam().expected});
    EXPECT_EQ(JavaRequests(), 0);
}

// The flag is read without regard to case, and whatever follows a second "~" is ignored:
// "abc~true~more" gives "abc" and true.
INSTANTIATE_TEST_SUITE_P(Answers, DeviceSettingsManagerAnswerTest,
                         testing::Values(JavaAnswer{"abc~False", {"abc", false}}, JavaAnswer{"abc~TRUE", {"abc", true}},
                                         JavaAnswer{"abc~true~more", {"abc", true}}));

class DeviceSettingsManagerUnreadableAnswerTest : public DeviceSettingsManagerTest,
                                                  public testing::WithParamInterface<std::string> {};

TEST_P(DeviceSettingsManagerUnreadableAnswerTest, IsRefusedAndTheCallbacksKeepWaiting) {
    std::vector<AdvertisingId> answers;
    Ask(answers);
    // Called directly and not through the bridge, so that it is handled at once, while the
    // plug-in's answer still waits for a frame.
    m_manager->OnAdvertisingIDReceived(GetParam());  // ahead of the plug-in's own answer
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(m_sdkLog.Contains("_OnAdvertisingIDReceived() - the answer is not"));

    // The refused text was not kept, so this request goes to Java too. Both callbacks fill the
    // same vector, hence two equal entries after the frame.
    Ask(answers);
    EXPECT_EQ(JavaRequests(), 2);
    RunFrames(1);
    const AdvertisingId expected{"device-ad-id", false};
    EXPECT_EQ(answers, (std::vector<AdvertisingId>{expected, expected}));
}

// Refused are a missing "~", an empty flag, a word other than true or false, a flag with a space
// before it, an empty text and a lone "~".
INSTANTIATE_TEST_SUITE_P(Answers, DeviceSettingsManagerUnreadableAnswerTest,
                         testing::Values("abc", "abc~", "abc~maybe", "abc~ true", "", "~"));

TEST_F(DeviceSettingsManagerTest, TheStoreCountryIsKnownOnceItsObjectIsMade) {
    EXPECT_EQ(m_manager->Settings()->GetCountryCodeFromAppStore(), std::nullopt);

    // The small extra time carries the run past the delay, so the check does not fall right on its
    // edge.
    RunFor(DeviceSettingsManager::STORE_COUNTRY_DELAY + 0.05f);
    // SetUp leaves the store country at its default, so a fresh profile supplies the expected
    // value.
    EXPECT_EQ(m_manager->Settings()->GetCountryCodeFromAppStore(), engine::DeviceProfile{}.m_storeCountry);
}

TEST_F(DeviceSettingsManagerTest, ProductLocalesRaiseTheCountryCodeEvent) {
    std::vector<std::string> countries;
    const Subscription subscription = DeviceSettings::RecievedCountryCode().Subscribe(
        [&countries](const std::string& code) { countries.push_back(code); });

    // Asking for a locale raises the event with the profile's network country, and the message
    // sent by hand then adds "IT"; the expected list fixes that order.
    m_manager->Settings()->RequestProductLocale("any.product");
    MessageBridge::SendMessage("DeviceSettingsManager", "_OnProductLocaleFetched", "IT");
    RunFrames(1);

    EXPECT_EQ(countries, (std::vector<std::string>{engine::DeviceProfile{}.m_networkCountry, "IT"}));
    EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE :: _OnProductLocaleFetched() countryCode: IT"));
}

}  // namespace
}  // namespace ZRCore::Utils
