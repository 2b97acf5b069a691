/*
 * Runs queued callbacks one at a time and holds a loading key until the queue has drained.
 * Subscriptions are accepted at any time, but none runs before loading starts. A callback keeps
 * its turn after it returns: the next starts only when the active event is unsubscribed or throws.
 * The first time nothing is active or waiting, the key is released and the start-up outcome
 * reported; later subscriptions still run.
 */
#include "sdk/core/EventsQueue.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Format.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore {

namespace {
using Debugging::Debugger;

EventsQueue::StartupReporter& Reporter() {
    static EventsQueue::StartupReporter s_reporter;
    return s_reporter;
}

void Log(const std::string& text) { Debugger::Log(text, SharedSystems::CORE); }
}  // namespace

void EventsQueue::SetStartupReporter(StartupReporter reporter) { Reporter() = std::move(reporter); }

// The size is read from the member because the parameter has been moved from, so m_eventsOrder
// must be declared before m_unOrderedQueueIndex.
EventsQueue::EventsQueue(std::vector<std::string> eventsOrder)
    : m_eventsOrder(std::move(eventsOrder)), m_unOrderedQueueIndex(static_cast<int>(m_eventsOrder.size())) {}

void EventsQueue::Initialise() {
    if (auto* loading = Umbrella::Loading()) loading->Register(std::string(LOADING_KEY), 1.0f, false, true);
    m_loadingStarted = Loading::LoadingManager::OnLoadingStarted().Subscribe([this] { OnLoadingStarted(); });
}

void EventsQueue::OnLoadingStarted() {
    m_loadingStarted.Reset();
    // The record must exist before the queue turns active, since Trigger and Report dereference it
    // unchecked. With nothing queued, the Trigger below releases loading at once.
    m_sdkInitRecord = StartupRecord{std::chrono::system_clock::now(), {}};
    m_isQueueActive = true;
    Trigger();
}

void EventsQueue::Subscribe(Event event, const std::string& eventId) {
    Log("Event Queue - Subscribed " + event.MethodName());
    int key = 0;
    if (const auto listed = std::ranges::find(m_eventsOrder, eventId); listed != m_eventsOrder.end()) {
        // Listed ids take keys from 1 by position and the rest follow: with three listed, the
        // second gets 2 and the first unlisted one gets 4.
        key = static_cast<int>(listed - m_eventsOrder.begin()) + 1;
        // A listed id already waiting keeps its first event and the new one is dropped; unlisted
        // ids get a fresh key each time, so their duplicates all queue.
        if (m_priorityQueue.contains(key)) return;
    } else {
        key = ++m_unOrderedQueueIndex;
    }
    m_priorityQueue.emplace(key, QueuedEvent{std::move(event), eventId});
    Trigger();
}

void EventsQueue::Unsubscribe(const Event& event) {
    // Ending the active turn must trigger the next, whereas removing a waiting event leaves the
    // current turn alone.
    if (m_activeEvent && *m_activeEvent == event) {
        Log("Event Queue - Unsubscribed " + event.MethodName());
        m_activeEvent.reset();
        Trigger();
        return;
    }
    const auto queued =
        std::ranges::find_if(m_priorityQueue, [&event](const auto& entry) { return entry.second.event == event; });
    if (queued == m_priorityQueue.end()) return;
    Log("Event Queue - Unsubscribed " + event.MethodName());
    m_priorityQueue.erase(queued);
}

void EventsQueue::Trigger() {
    if (m_isQueueActive && !m_activeEvent && !m_priorityQueue.empty()) {
        auto next = m_priorityQueue.begin();
        m_activeEvent = next->second.event;
        m_sdkInitRecord->queueIds.push_back(next->second.queueId);
        m_priorityQueue.erase(next);
        RunActiveEvent();
    }
    if (m_isQueueActive && !m_activeEvent && m_priorityQueue.empty() && !m_isEventSent) {
        // Marked first: the release may start the scene load, whose late step may queue more pop-ups.
        m_isEventSent = true;
        if (auto* loading = Umbrella::Loading()) loading->Unregister(std::string(LOADING_KEY));
        Report(true);
    }
}

void EventsQueue::RunActiveEvent() {
    // A copy: the callback may end its own turn, which drops the active event while it runs.
    const Event running = *m_activeEvent;
    try {
        running();
    } catch (const std::exception& exception) {
        FailActiveEvent(running, exception.what());
    } catch (...) {
        FailActiveEvent(running, "an exception that is not a std::exception");
    }
}

void EventsQueue::FailActiveEvent(const Event& running, std::string_view message) {
    // Not thrown on: one broken pop-up must not hold the loading screen, so the queue moves to the next.
    ReportFailure(message);
    // If the callback ended its own turn before throwing, another event may be active by now, and
    // its turn must not be cut short.
    if (m_activeEvent && *m_activeEvent == running) {
        m_activeEvent.reset();
        Trigger();
    }
}

void EventsQueue::ReportFailure(std::string_view message) {
    Debugger::Error(ZRCore::Format("Events Queue Trigger failed with exception: {0}", message));
    vendors::remoteconfig::CrashReporter::SetCustomKey("exception_type", "events_queue_trigger");
    Report(false);
}

void EventsQueue::Report(bool isInitialised) {
    // Only the first outcome is reported: after a failed callback, the later drain still releases
    // loading but does not report success.
    if (m_isOutcomeReported) return;
    m_isOutcomeReported = true;
    if (const auto& reporter = Reporter()) reporter(isInitialised, CONTEXT, *m_sdkInitRecord);
}

}  // namespace ZRCore
