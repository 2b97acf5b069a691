// SignalReceiver: reactions in order, a throwing reaction contained, and no reaction while the
// receiver is inactive or disabled.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;
using namespace engine::timeline;

// Sends signals straight to a receiver, without a director, and compares the reactions that ran.
// SetUp gives "Complete" three reactions, the middle one throwing, and "Wasted" a single one that
// must never run. Those that run add a word to m_calls, so the list shows both which ran and in
// what order.
class SignalReceiverTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_receiver = GameObject::Create("LevelRoot")->AddComponent<SignalReceiver>();
        m_receiver->AddReaction("Complete", [this] { m_calls.push_back("first"); });
        // Placed between two others, so that "third" in the list proves the exception did not end
        // the round.
        m_receiver->AddReaction("Complete", [] { throw std::runtime_error("stage already complete"); });
        m_receiver->AddReaction("Complete", [this] { m_calls.push_back("third"); });
        m_receiver->AddReaction("Wasted", [this] { m_calls.push_back("wasted"); });
    }

    SignalReceiver* m_receiver = nullptr;
    std::vector<std::string> m_calls;
};

TEST_F(SignalReceiverTest, EveryReactionOfTheSignalRunsInOrderAndAThrowingOneIsLogged) {
    m_receiver->OnNotify("Complete");
    // A signal without reactions adds neither a call nor an exception.
    m_receiver->OnNotify("Unknown");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(m_log.Count(LogType::Exception), 1);
    EXPECT_TRUE(m_log.Contains("stage already complete"));
}

TEST_F(SignalReceiverTest, AnInactiveOrDisabledReceiverDoesNotReact) {
    m_receiver->SetEnabled(false);
    m_receiver->OnNotify("Wasted");
    // Enabled again first, so that the inactive object alone must block the second signal.
    m_receiver->SetEnabled(true);
    m_receiver->gameObject()->SetActive(false);
    m_receiver->OnNotify("Wasted");
    EXPECT_TRUE(m_calls.empty());
}

}  // namespace
