/*
 * Sends messages to game objects by name and checks who receives them and when. SendMessage only
 * queues: the receivers on the named object are called while the next frame runs, so each test
 * sends, runs a frame and then reads what the RecordingReceivers kept. A message that finds no
 * active object or no willing receiver is dropped with a log entry.
 */
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/MessageBridge.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/support/EngineTest.h"

namespace platform::android {
namespace {

// Records the calls of its one bridge method, "_Record".
class RecordingReceiver : public engine::MonoBehaviour, public MessageReceiver {
public:
    bool ReceiveMessage(std::string_view method, const std::string& argument) override {
        // Returning false tells the bridge that the method is not known here, which is what leads
        // to the "has no receiver" entry in the log.
        if (method != "_Record") return false;
        m_received.push_back(argument);
        return true;
    }

    std::vector<std::string> m_received;
};

class MessageBridgeTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_target = engine::GameObject::Create("Target")->AddComponent<RecordingReceiver>();
        m_other = engine::GameObject::Create("Other")->AddComponent<RecordingReceiver>();
    }

    RecordingReceiver* m_target = nullptr;
    RecordingReceiver* m_other = nullptr;
};

TEST_F(MessageBridgeTest, AMessageReachesTheNamedObjectInTheNextFrame) {
    MessageBridge::SendMessage("Target", "_Record", "first");
    // Nothing may arrive inside SendMessage itself, even on the main thread.
    EXPECT_TRUE(m_target->m_received.empty());

    RunFrames(1);
    EXPECT_EQ(m_target->m_received, std::vector<std::string>{"first"});
    EXPECT_TRUE(m_other->m_received.empty());
}

TEST_F(MessageBridgeTest, MessagesFromAnotherThreadArriveInOrderOnTheMainThread) {
    std::thread java([] {
        MessageBridge::SendMessage("Target", "_Record", "1");
        MessageBridge::SendMessage("Target", "_Record", "2");
    });
    // Joining before the frame runs makes sure both messages are queued by then, and lets the test
    // read m_received without a lock.
    java.join();

    RunFrames(1);
    EXPECT_EQ(m_target->m_received, (std::vector<std::string>{"1", "2"}));
}

TEST_F(MessageBridgeTest, EveryReceiverOfTheObjectGetsTheMessage) {
    // Two receivers now sit on one object, and the first one accepting the message must not keep
    // it from the second.
    auto* second = m_target->gameObject()->AddComponent<RecordingReceiver>();

    MessageBridge::SendMessage("Target", "_Record", "both");
    RunFrames(1);

    EXPECT_EQ(m_target->m_received, std::vector<std::string>{"both"});
    EXPECT_EQ(second->m_received, std::vector<std::string>{"both"});
}

struct UndeliverableCase {
    const char* name;
    std::string objectName;
    std::string method;
    const char* logged;
};

void PrintTo(const UndeliverableCase& undeliverable, std::ostream* out) { *out << undeliverable.name; }

// The base fixture takes no parameter, so the parameter interface is mixed in here.
class MessageBridgeUndeliverableTest : public MessageBridgeTest,
                                       public testing::WithParamInterface<UndeliverableCase> {};

TEST_P(MessageBridgeUndeliverableTest, IsLoggedAndDropped) {
    // "Other" still exists but is inactive, which the InactiveObject case needs: it must be
    // treated like a name nobody has.
    m_other->gameObject()->SetActive(false);

    MessageBridge::SendMessage(GetParam().objectName, GetParam().method, "lost");
    RunFrames(1);

    EXPECT_TRUE(m_target->m_received.empty());
    EXPECT_TRUE(m_other->m_received.empty());
    EXPECT_TRUE(m_log.Contains(GetParam().logged)) << GetParam().logged;
}

// GoogleTest accepts only letters, digits and underscores in the names the last argument makes, so
// the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageBridgeUndeliverableTest,
    testing::Values(UndeliverableCase{"NoSuchObject", "Nobody", "_Record", "no active object named 'Nobody'"},
                    UndeliverableCase{"InactiveObject", "Other", "_Record", "no active object named 'Other'"},
                    UndeliverableCase{"NoSuchMethod", "Target", "_Unknown", "'Target' has no receiver for '_Unknown'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::android
