// The string relay hands the name it is given to every listener.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Events/EventPropagator.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

class EventPropagatorTest : public zrtest::EngineTest {};

TEST_F(EventPropagatorTest, HandsTheNameToEveryListener) {
    auto* propagator = engine::GameObject::Create("Relay")->AddComponent<ZRGameCore::EventPropagator>();
    std::vector<std::string> heard;
    // Both subscriptions are held in locals, so they are still there when the event is sent, and
    // heard is declared first so that it outlives them.
    const auto first = propagator->GetEvent().Subscribe([&](const std::string& name) { heard.push_back("1 " + name); });
    const auto second =
        propagator->GetEvent().Subscribe([&](const std::string& name) { heard.push_back("2 " + name); });
    propagator->PropagateEvent("Siren");
    // The prefixes tell the listeners apart, so a missing, doubled or swapped call fails. No frame
    // runs in between: delivery happens within the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Siren", "2 Siren"}));
}

}  // namespace
