#pragma once
// Runs the start-up pop-ups one at a time and holds the loading screen until all of them are done.
// Each service queues a callback under its queue id; ids in the game's order list run in list
// order, whatever the order they subscribed in, and ids the list does not hold run after them in
// subscription order. The queue starts once the loading screen is shown; a callback's turn ends when
// its subscriber unsubscribes it, and the next callback then runs inside that call. When the queue
// first runs empty it releases its loading dependency and reports the start-up as done.
//
// A callback that throws is logged and reported as a failed start-up, and the queue moves on, so
// that one faulty pop-up cannot keep the loading screen for good. Main thread only.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/records/Reflection.h"

namespace ZRCore {

// The game's order of the start-up pop-ups, shipped as a record asset; the boot scene hands its
// list to the core-UI interface, from which the launch sequence makes the queue.
struct EventsQueueOrder {
    static constexpr std::string_view PATH = "Configs/EventsQueueOrder";

    std::vector<std::string> queuePriorityOrder;
    ZR_FIELDS(queuePriorityOrder)
};

class EventsQueue {
public:
    // A queued callback. Two events are the same when they call the same method on the same
    // object, so a subscriber builds the event again to unsubscribe.
    class Event {
    public:
        template <typename T>
        Event(T& target, void (T::*method)(), std::string methodName)
            : m_target(&target),
              m_methodName(std::move(methodName)),
              m_callback([&target, method] { (target.*method)(); }) {}

        [[nodiscard]] const std::string& MethodName() const noexcept { return m_methodName; }
        void operator()() const { m_callback(); }
        friend bool operator==(const Event& a, const Event& b) noexcept {
            return a.m_target == b.m_target && a.m_methodName == b.m_methodName;
        }

    private:
        const void* m_target;
        std::string m_methodName;
        std::function<void()> m_callback;
    };

    // What the queue tells the start-up report: the time it became active and the queue ids it
    // has run, in order.
    struct StartupRecord {
        std::chrono::system_clock::time_point startTime;
        std::vector<std::string> queueIds;
    };
    // The launch sequence plugs its start-up recorder (the "sdk_init" event) in here: called once,
    // when a callback first fails (false, the last id being the one that failed) or else when the
    // queue first runs empty (true), with the context "events_queue". Without a reporter nothing is
    // sent.
    using StartupReporter =
        std::function<void(bool isInitialised, std::string_view context, const StartupRecord& record)>;
    static void SetStartupReporter(StartupReporter reporter);

    static constexpr std::string_view LOADING_KEY = "EventsQueue";
    static constexpr std::string_view CONTEXT = "events_queue";

    // The queue ids in priority order.
    explicit EventsQueue(std::vector<std::string> eventsOrder);
    EventsQueue(const EventsQueue&) = delete;
    EventsQueue& operator=(const EventsQueue&) = delete;

    // Registers the queue as a loading dependency that keeps the loading screen and waits for the
    // loading start.
    void Initialise();
    // A second subscription under a listed id that is still queued is dropped.
    void Subscribe(Event event, const std::string& eventId);
    // Ends the event's turn when it is the active one, or withdraws it while it is queued.
    void Unsubscribe(const Event& event);

private:
    struct QueuedEvent {
        Event event;
        std::string queueId;
    };

    void OnLoadingStarted();
    void Trigger();
    // The active event's callback runs contained: whatever it throws fails that event only.
    void RunActiveEvent();
    void FailActiveEvent(const Event& running, std::string_view message);
    void ReportFailure(std::string_view message);
    void Report(bool isInitialised);

    std::vector<std::string> m_eventsOrder;
    // The lowest key runs first: listed ids by their place in the list (from 1), others after.
    std::map<int, QueuedEvent> m_priorityQueue;
    int m_unOrderedQueueIndex;
    std::optional<Event> m_activeEvent;
    bool m_isQueueActive = false;
    bool m_isEventSent = false;
    bool m_isOutcomeReported = false;
    std::optional<StartupRecord> m_sdkInitRecord;
    ZRCore::Subscription m_loadingStarted;
};

}  // namespace ZRCore
