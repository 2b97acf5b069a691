#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Resources.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/EventsQueue.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore {
namespace {

constexpr const char* CONSENT = "GDPRManager.TryShowGDPRPopUp";
constexpr const char* TERMS = "ZRTermsOfUsePopupManager.TryShowTermsOfUsePopup";

struct Report {
    bool isInitialised;
    std::string context;
    // Ids in the order their turns came, not the order of subscription: in the first test consent
    // subscribes last but stands first.
    std::vector<std::string> queueIds;
    bool operator==(const Report&) const = default;
};

// A service with a start-up pop-up: it notes its turn and ends it when told (or at once).
class PopUpService {
public:
    PopUpService(std::string name, std::vector<std::string>& turns) : m_name(std::move(name)), m_turns(&turns) {}

    void Show() {
        // Noted before the throw below, so a failing service still counts as having had its turn.
        m_turns->push_back(m_name);
        if (m_throws) throw InvalidOperationException(m_name + " has no template");
        // This calls back into the queue while the queue is still inside its call to Show.
        if (m_endsAtOnce) Finish();
    }
    // Needs an earlier Subscribe, since m_queue is null until then. Event() builds a new value on
    // each call, so the queue has to recognise it by content, not by instance.
    void Finish() { m_queue->Unsubscribe(Event()); }
    [[nodiscard]] EventsQueue::Event Event() { return {*this, &PopUpService::Show, "Show"}; }

    void Subscribe(EventsQueue& queue, const std::string& queueId) {
        m_queue = &queue;
        queue.Subscribe(Event(), queueId);
    }
    void SetEndsAtOnce() noexcept { m_endsAtOnce = true; }
    void SetThrows() noexcept { m_throws = true; }

private:
    std::string m_name;
    std::vector<std::string>* m_turns;
    EventsQueue* m_queue = nullptr;
    bool m_endsAtOnce = false;
    bool m_throws = false;
};

class EventsQueueTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        engine::Engine::AddStartupHook(&Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        Umbrella::InitialiseLoading(&m_loading);
        // The reporter is set through a static function and captures this, so TearDown has to
        // clear it before the fixture goes away.
        EventsQueue::SetStartupReporter(
            [this](bool isInitialised, std::string_view context, const EventsQueue::StartupRecord& record) {
                // The context arrives as a string_view and is copied, because the report is read
                // after the call has ended.
                m_reports.push_back({isInitialised, std::string(context), record.queueIds});
            });
        m_queue.Initialise();
    }
    void TearDown() override {
        EventsQueue::SetStartupReporter(nullptr);
        EngineTest::TearDown();
    }

    static void StartLoading() { Loading::LoadingManager::OnLoadingStarted().Invoke(); }
    // Creates the service on first use and returns the same one afterwards. Map nodes do not move,
    // so a service keeps its address when others are added.
    PopUpService& Service(const std::string& name) { return m_services.try_emplace(name, name, m_turns).first->second; }
    // The queue's loading dependency is its only one, so its release completes the progress.
    [[nodiscard]] bool ReleasedLoading() const { return m_loading.Progress() == 1.0f; }

    Loading::LoadingManager m_loading;
    // Only these two ids are listed; any other id a test uses counts as unlisted.
    EventsQueue m_queue{{CONSENT, TERMS}};
    std::vector<std::string> m_turns;
    std::map<std::string, PopUpService> m_services;
    std::vector<Report> m_reports;
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(EventsQueueTest, ListedIdsRunInListOrderOneAtATimeAndUnlistedOnesAfterInSubscriptionOrder) {
    Service("rating").Subscribe(m_queue, "RatingsManager.TryShow");
    Service("terms").Subscribe(m_queue, TERMS);
    Service("push").Subscribe(m_queue, "LocalPushNotificationsBase.RegisterForPermission");
    Service("consent").Subscribe(m_queue, CONSENT);
    EXPECT_TRUE(m_turns.empty());  // nothing runs before the loading screen is shown

    StartLoading();
    EXPECT_EQ(m_turns, (std::vector<std::string>{"consent"}));
    Service("terms").Finish();  // not its turn: it is withdrawn, nothing else runs
    EXPECT_EQ(m_turns, (std::vector<std::string>{"consent"}));

    // Terms has withdrawn, so the end of consent leads straight to rating, and the end of rating
    // to push. Those two are unlisted and keep their subscription order.
    for (const char* finished : {"consent", "rating"}) Service(finished).Finish();
    EXPECT_EQ(m_turns, (std::vector<std::string>{"consent", "rating", "push"}));
    // Push still has its turn, and loading waits for the last one to end.
    EXPECT_FALSE(ReleasedLoading());
    EXPECT_TRUE(m_reports.empty());

    Service("push").Finish();
    EXPECT_TRUE(ReleasedLoading());
    EXPECT_EQ(m_reports, (std::vector<Report>{{true,
                                               "events_queue",
                                               {CONSENT, "RatingsManager.TryShow",
                                                "LocalPushNotificationsBase.RegisterForPermission"}}}));
    EXPECT_TRUE(m_sdkLog.Contains("Event Queue - Subscribed Show"));
    EXPECT_TRUE(m_sdkLog.Contains("Event Queue - Unsubscribed Show"));
}

TEST_F(EventsQueueTest, ASecondSubscriptionUnderAQueuedIdIsDropped) {
    Service("terms").Subscribe(m_queue, TERMS);
    Service("other terms").Subscribe(m_queue, TERMS);
    StartLoading();
    Service("terms").Finish();
    // The first subscriber keeps the id. The second gets no turn even after the first has
    // finished, and does not hold up loading.
    EXPECT_EQ(m_turns, (std::vector<std::string>{"terms"}));
    EXPECT_TRUE(ReleasedLoading());
}

TEST_F(EventsQueueTest, ACallbackThatEndsItsTurnAtOnceRunsTheNextInsideThatCall) {
    Service("consent").SetEndsAtOnce();
    Service("consent").Subscribe(m_queue, CONSENT);
    Service("terms").Subscribe(m_queue, TERMS);
    StartLoading();
    // Both turns are noted before StartLoading returns, although nothing outside called Finish.
    EXPECT_EQ(m_turns, (std::vector<std::string>{"consent", "terms"}));
}

TEST_F(EventsQueueTest, WithNoSubscriberTheQueueReleasesLoadingAsSoonAsItStarts) {
    StartLoading();
    EXPECT_TRUE(ReleasedLoading());
    EXPECT_EQ(m_reports, (std::vector<Report>{{true, "events_queue", {}}}));

    Service("late").Subscribe(m_queue, TERMS);  // runs at once; the report is not sent again
    EXPECT_EQ(m_turns, (std::vector<std::string>{"late"}));
    Service("late").Finish();
    EXPECT_EQ(m_reports.size(), 1u);
}

TEST_F(EventsQueueTest, AThrowingCallbackIsReportedAndTheQueueMovesOn) {
    Service("consent").SetThrows();
    Service("consent").Subscribe(m_queue, CONSENT);
    Service("terms").Subscribe(m_queue, TERMS);
    StartLoading();

    // The throwing service never calls Finish, yet terms still gets its turn.
    EXPECT_EQ(m_turns, (std::vector<std::string>{"consent", "terms"}));
    EXPECT_TRUE(m_sdkLog.Contains("Events Queue Trigger failed with exception: consent has no template"));
    EXPECT_EQ(vendors::remoteconfig::CrashReporter::CustomKeys().at("exception_type"), "events_queue_trigger");
    Service("terms").Finish();
    EXPECT_TRUE(ReleasedLoading());
    // One failed callback makes the report's flag false. The list holds only the consent id,
    // although terms had a turn too.
    EXPECT_EQ(m_reports, (std::vector<Report>{{false, "events_queue", {CONSENT}}}));
}

TEST(EventsQueueOrderTest, TheShippedOrderPutsConsentBeforeTheTermsOfUse) {
    const auto order = engine::Resources::Load<EventsQueueOrder>(EventsQueueOrder::PATH);
    // Asserted rather than expected, because the next check dereferences the pointer.
    ASSERT_NE(order, nullptr);
    // The whole list is compared, so adding, removing or moving an id in the resource means
    // changing this test too.
    EXPECT_EQ(order->queuePriorityOrder,
              (std::vector<std::string>{CONSENT, TERMS, "LocalPushNotificationsBase.RegisterForPermission"}));
}

}  // namespace
}  // namespace ZRCore
