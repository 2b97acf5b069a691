#pragma once
// The vendor's asynchronous results: the caller holds a Task, the service completes it through its
// TaskSource. Continuations run on the main thread, in a frame after the completion (also when the
// task had completed before the continuation was added), as the vendor's task extension schedules
// them. Completing, reading and continuing are safe from any thread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/MainThread.h"

namespace vendors::remoteconfig {

template <typename T>
class TaskSource;

template <typename T>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    [[nodiscard]] bool IsCompleted() const { return Result().has_value(); }
    // Empty until the task has completed.
    [[nodiscard]] std::optional<T> Result() const {
        const std::lock_guard lock(m_state->mutex);
        return m_state->result;
    }

    void ContinueOnMainThread(Continuation continuation) const {
        if (!continuation) return;
        {
            const std::lock_guard lock(m_state->mutex);
            if (!m_state->result) {
                m_state->continuations.push_back(std::move(continuation));
                return;
            }
        }
        Schedule(std::move(continuation));
    }

private:
    friend class TaskSource<T>;

    struct State {
        std::mutex mutex;
        std::optional<T> result;
        std::vector<Continuation> continuations;  // waiting for the result
    };

    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void Schedule(Continuation continuation) const {
        engine::MainThread::Post([task = *this, continuation = std::move(continuation)] { continuation(task); });
    }

    std::shared_ptr<State> m_state;
};

template <typename T>
class TaskSource {
public:
    TaskSource() : m_state(std::make_shared<typename Task<T>::State>()) {}

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(m_state); }

    // A task completes once; a later result is ignored.
    void SetResult(T result) const {
        std::vector<typename Task<T>::Continuation> waiting;
        {
            const std::lock_guard lock(m_state->mutex);
            if (m_state->result) return;
            m_state->result = std::move(result);
            waiting.swap(m_state->continuations);
        }
        const Task<T> task(m_state);
        for (auto& continuation : waiting) task.Schedule(std::move(continuation));
    }

private:
    std::shared_ptr<typename Task<T>::State> m_state;
};

}  // namespace vendors::remoteconfig
