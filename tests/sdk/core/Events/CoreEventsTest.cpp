/*
 * Checks the events of CoreEvents in two ways. A table pairs the way to listen to an event with
 * the way to send it, and a parameterised test subscribes to the whole table, then sends one
 * entry, so a crossed wire shows up as a wrong or extra name. A fixture then uses OnSdkInitialised
 * alone to pin down order, removal, changes made during a send, and exceptions. The events are
 * reached through static functions and shared between tests, so handlers that write to a test's
 * own vector must not outlive that test.
 */
#include "sdk/core/Events/CoreEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZRCore::Events {
namespace {

using Heard = std::vector<std::string>;
using Recorder = std::function<void(const std::string& payload)>;

// One event of the hub: how to listen to it (recording its payload as text) and how to send it.
struct HubEvent {
    const char* name;
    std::function<Subscription(Recorder)> subscribe;
    std::function<void()> send;
    // The expected text as testing::PrintToString writes it, which is why a string payload carries
    // its own quotes: GB is expected as "GB".
    const char* payload;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const HubEvent& event, std::ostream* out) { *out << event.name; }

// Args is deduced from the accessor's return type, so one template serves events with any
// parameter list. The accessor is called only when somebody subscribes.
template <typename... Args>
std::function<Subscription(Recorder)> Listen(ZRCore::Event<Args...>& (*event)()) {
    return [event](Recorder record) {
        return event().Subscribe([record](Args... args) {
            // The fold appends the arguments from left to right with no separator. With no
            // arguments it does nothing and the payload stays empty.
            std::string payload;
            ((payload += testing::PrintToString(args)), ...);
            record(payload);
        });
    };
}

// Only the address is used here, never the object behind it. Both pop-up entries expect the same
// text, so the recorded event name is what tells them apart.
UI::PopUpBase* const POP_UP = reinterpret_cast<UI::PopUpBase*>(0x1234);

const std::vector<HubEvent>& AllEvents() {
    using E = CoreEvents;
    // Static because callers get a reference and the test's handlers keep references to single
    // entries. An entry's name also becomes part of a test name, so it must be unique and hold
    // only letters, digits and underscores.
    static const std::vector<HubEvent> events{
        {"OnSdkInitialised", Listen(&E::OnSdkInitialised), &E::SendOnSdkInitialisedEvent, ""},
        {"SystemBackPressed", Listen(&E::SystemBackPressed), &E::SendSystemBackPressedEvent, ""},
        {"PopupShown", Listen(&E::PopupShown), [] { E::SendPopupShownEvent(POP_UP); }, "0x1234"},
        {"PopupClosed", Listen(&E::PopupClosed), [] { E::SendPopupClosedEvent(POP_UP); }, "0x1234"},
        {"highPriorityOnApplicationPause", Listen(&E::highPriorityOnApplicationPause),
         [] { E::SendHighPriorityOnApplicationPauseEvent(true); }, "true"},
        {"lowPriorityOnApplicationPause", Listen(&E::lowPriorityOnApplicationPause),
         [] { E::SendLowPriorityOnApplicationPauseEvent(false); }, "false"},
        {"highPriorityOnApplicationQuit", Listen(&E::highPriorityOnApplicationQuit),
         &E::SendHighPriorityOnApplicationQuitEvent, ""},
        {"lowPriorityOnApplicationQuit", Listen(&E::lowPriorityOnApplicationQuit),
         &E::SendLowPriorityOnApplicationQuitEvent, ""},
        {"newPlayRecorded", Listen(&E::newPlayRecorded), &E::SendNewPlayRecordedEvent, ""},
        {"OnIDFACompleted", Listen(&E::OnIDFACompleted), &E::SendOnIDFACompleted, ""},
        {"OnGameplayCanvasSet", Listen(&E::OnGameplayCanvasSet), &E::SendOnGameplayCanvasSetEvent, ""},
        {"PlayerCreated", Listen(&E::PlayerCreated), &E::SendPlayerCreated, ""},
        {"PlayerUpdated", Listen(&E::PlayerUpdated), &E::SendPlayerUpdated, ""},
        {"OnAppsflyerInitialised", Listen(&E::OnAppsflyerInitialised), &E::SendAppsflyerInitialised, ""},
        {"OnCombinedRevenuePaidEvent", Listen(&E::OnCombinedRevenuePaidEvent),
         [] { E::SendOnCombinedRevenuePaidEvent(12.5f); }, "12.5"},
        {"OnCountryCodeReceived", Listen(&E::OnCountryCodeReceived), [] { E::SendOnCountryCodeReceived("GB"); },
         "\"GB\""},
        {"OnTermsOfUseAccepted", Listen(&E::OnTermsOfUseAccepted), &E::SendOnTermsOfUseAccepted, ""},
    };
    return events;
}

class CoreEventsSendTest : public testing::TestWithParam<HubEvent> {};

TEST_P(CoreEventsSendTest, EachSendRaisesOnlyItsOwnEventWithItsPayload) {
    GetParam().send();  // nobody listens yet: nothing happens

    Heard heard;
    // Declared after heard and therefore destroyed before it, so the handlers' owners go before
    // the vector they write to.
    std::vector<Subscription> subscriptions;
    for (const HubEvent& event : AllEvents())
        subscriptions.push_back(event.subscribe([&heard, &event](const std::string& payload) {
            heard.push_back(std::string(event.name) + "(" + payload + ")");
        }));

    GetParam().send();
    // Comparing the whole list also catches extra events: sending PopupShown must leave exactly
    // one entry, PopupShown(0x1234).
    EXPECT_EQ(heard, (Heard{std::string(GetParam().name) + "(" + GetParam().payload + ")"}));
}

INSTANTIATE_TEST_SUITE_P(Hub, CoreEventsSendTest, testing::ValuesIn(AllEvents()),
                         [](const testing::TestParamInfo<HubEvent>& info) { return info.param.name; });

class CoreEventsOrderTest : public testing::Test {
protected:
    // The handler captures this to reach m_heard, so the returned Subscription has to stay within
    // the test's lifetime.
    Subscription Listen(std::string name) {
        return CoreEvents::OnSdkInitialised().Subscribe([this, name = std::move(name)] { m_heard.push_back(name); });
    }
    Heard m_heard;
};

TEST_F(CoreEventsOrderTest, HandlersRunInSubscriptionOrderUntilRemoved) {
    Subscription a = Listen("A");
    const Subscription b = Listen("B");
    CoreEvents::SendOnSdkInitialisedEvent();
    a.Reset();
    a.Reset();  // removing a handler that is gone changes nothing
    CoreEvents::SendOnSdkInitialisedEvent();
    // The first send gives A and B, the second only B.
    EXPECT_EQ(m_heard, (Heard{"A", "B", "B"}));
}

TEST_F(CoreEventsOrderTest, AHandlerAddedTwiceRunsTwiceAndMustBeRemovedTwice) {
    Subscription first = Listen("A");
    Subscription second = Listen("A");
    CoreEvents::SendOnSdkInitialisedEvent();
    first.Reset();
    CoreEvents::SendOnSdkInitialisedEvent();
    second.Reset();
    CoreEvents::SendOnSdkInitialisedEvent();
    // Three sends reach two, one and then no handlers, which makes three entries. Removing one
    // subscription leaves its equal twin in place.
    EXPECT_EQ(m_heard, (Heard{"A", "A", "A"}));
}

TEST_F(CoreEventsOrderTest, ChangesDuringASendCountFromTheNextSend) {
    // Both are declared before the handler that captures them by reference, so they outlive the
    // subscription a.
    Subscription b;
    Subscription late;
    const Subscription a = CoreEvents::OnSdkInitialised().Subscribe([&] {
        m_heard.push_back("A");
        b.Reset();
        // The handler runs again in the second send; without this check it would replace late with
        // a new subscription during that send.
        if (!late.Active()) late = Listen("late");
    });
    b = Listen("B");

    CoreEvents::SendOnSdkInitialisedEvent();
    // B was removed and late added while A ran, yet this send still reaches B and skips late. The
    // next one does the reverse.
    EXPECT_EQ(m_heard, (Heard{"A", "B"}));
    CoreEvents::SendOnSdkInitialisedEvent();
    EXPECT_EQ(m_heard, (Heard{"A", "B", "A", "late"}));
}

TEST_F(CoreEventsOrderTest, AThrowingHandlerStopsTheSendAndReachesTheSender) {
    const Subscription a = Listen("A");
    const Subscription thrower =
        CoreEvents::OnSdkInitialised().Subscribe([] { throw std::runtime_error("handler failed"); });
    const Subscription c = Listen("C");
    EXPECT_THROW(CoreEvents::SendOnSdkInitialisedEvent(), std::runtime_error);
    // C subscribed after the throwing handler, so it never hears this send.
    EXPECT_EQ(m_heard, (Heard{"A"}));
}

}  // namespace
}  // namespace ZRCore::Events
