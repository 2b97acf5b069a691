#pragma once
// Multicast event: the system's static events and the engine's callbacks.
//
// Subscribe returns a Subscription that removes the handler when it is destroyed or reset.
// Invoke calls a snapshot of the handlers in subscription order, so a handler may subscribe or
// unsubscribe (itself or others) while the event runs; changes apply from the next Invoke. A
// handler that throws stops the later ones and the exception reaches the caller of Invoke, as a
// multicast delegate does. Subscribing, unsubscribing and invoking are safe from any thread;
// handlers run on the invoking thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ZRCore {

// Removes its handler from its event when destroyed. Outliving the event is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : m_unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : m_unsubscribe(std::exchange(other.m_unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_unsubscribe = std::exchange(other.m_unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto unsubscribe = std::exchange(m_unsubscribe, nullptr)) unsubscribe();
    }
    [[nodiscard]] bool Active() const noexcept { return static_cast<bool>(m_unsubscribe); }

private:
    std::function<void()> m_unsubscribe;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const std::uint64_t id = m_state->Add(std::move(handler));
        std::weak_ptr<State> weak = m_state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Invoke(Args... args) const {
        const auto snapshot = m_state->Snapshot();
        for (const auto& entry : *snapshot) entry.handler(args...);
    }

    [[nodiscard]] bool HasSubscribers() const { return !m_state->Snapshot()->empty(); }
    [[nodiscard]] std::size_t SubscriberCount() const { return m_state->Snapshot()->size(); }
    // Drops every handler; their Subscriptions become harmless.
    void Clear() { m_state->Clear(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Copy-on-write list: Invoke holds a snapshot while changes build a new list.
    class State {
    public:
        std::uint64_t Add(Handler handler) {
            std::lock_guard lock(m_mutex);
            auto next = std::make_shared<List>(*m_list);
            const std::uint64_t id = ++m_nextId;
            next->push_back({id, std::move(handler)});
            m_list = std::move(next);
            return id;
        }
        void Remove(std::uint64_t id) {
            std::lock_guard lock(m_mutex);
            auto next = std::make_shared<List>();
            next->reserve(m_list->size());
            for (const auto& entry : *m_list)
                if (entry.id != id) next->push_back(entry);
            m_list = std::move(next);
        }
        void Clear() {
            std::lock_guard lock(m_mutex);
            m_list = std::make_shared<const List>();
        }
        [[nodiscard]] std::shared_ptr<const List> Snapshot() const {
            std::lock_guard lock(m_mutex);
            return m_list;
        }

    private:
        mutable std::mutex m_mutex;
        std::shared_ptr<const List> m_list = std::make_shared<const List>();
        std::uint64_t m_nextId = 0;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace ZRCore
