#pragma once
// An engine operation that finishes in a later frame (scene loads and unloads, asset unloads).
// Routines can co_await it; `completed` is raised once, when it is done.

#include "platform/engine/Event.h"

namespace engine {

class AsyncOperation {
public:
    [[nodiscard]] float progress() const noexcept { return m_progress; }
    [[nodiscard]] bool isDone() const noexcept { return m_done; }
    // A scene load that may not activate stops at progress 0.9 and holds the loads behind it.
    [[nodiscard]] bool allowSceneActivation() const noexcept { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) noexcept { m_allowSceneActivation = allow; }
    [[nodiscard]] int priority() const noexcept { return m_priority; }
    void SetPriority(int priority) noexcept { m_priority = priority; }

    ZRCore::Event<AsyncOperation&> completed;

    // For the engine: progress while running, then completion.
    void SetProgress(float progress) noexcept { m_progress = progress; }
    void Complete();

private:
    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowSceneActivation = true;
    int m_priority = 0;
};

}  // namespace engine
