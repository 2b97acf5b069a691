#include "sdk/base/Utils/ActionsDispatcher.h"

#include <cstddef>
#include <mutex>

#include <unistd.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MainThread.h"
#include "platform/os/TaskRunner.h"

namespace ZRCore::Utils {
namespace {

constexpr std::size_t INITIAL_CAPACITY = 8;

// The workers of this process, made on its first RunAsync only, so a run that never asks for them
// starts no threads. A process forked from this one has none of its parent's workers running: it
// makes a pool of its own and leaves the parent's untouched, since a worker the fork did not copy
// may hold its lock. The pool lives as long as the process.
std::mutex s_poolLock;
platform::TaskRunner* s_pool = nullptr;  // guarded by s_poolLock
pid_t s_poolProcess = 0;                 // the process that made s_pool

platform::TaskRunner& ThreadPool() {
    const std::lock_guard lock(s_poolLock);
    if (!s_pool || s_poolProcess != getpid()) {
        s_pool = new platform::TaskRunner();
        s_poolProcess = getpid();
    }
    return *s_pool;
}

// Null before this process's first RunAsync.
platform::TaskRunner* ThreadPoolIfMade() {
    const std::lock_guard lock(s_poolLock);
    return s_poolProcess == getpid() ? s_pool : nullptr;
}

}  // namespace

engine::Ref<ActionsDispatcher> ActionsDispatcher::s_instance;
std::mutex ActionsDispatcher::s_lock;
std::vector<ActionsDispatcher::Action> ActionsDispatcher::s_backlog;
std::atomic<bool> ActionsDispatcher::s_queued = false;

void ActionsDispatcher::Initialize() {
    if (!engine::MainThread::IsMainThread()) {
        engine::Debug::LogError("ActionsDispatcher.Initialize runs on the main thread; nothing was changed.");
        return;
    }
    if (s_instance) return;
    engine::GameObject* object = engine::GameObject::Create("ActionsDispatcher");
    ActionsDispatcher* dispatcher = object->AddComponent<ActionsDispatcher>();
    dispatcher->m_actions.reserve(INITIAL_CAPACITY);
    {
        std::lock_guard lock(s_lock);
        s_backlog.reserve(INITIAL_CAPACITY);
    }
    engine::Object::DontDestroyOnLoad(object);
    s_instance = dispatcher;
}

void ActionsDispatcher::RunOnMainThread(Action action) {
    if (!action) {
        engine::Debug::LogError("ActionsDispatcher.RunOnMainThread needs an action; nothing was posted.");
        return;
    }
    if (engine::MainThread::IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(s_lock);
    s_backlog.push_back(std::move(action));
    s_queued.store(true, std::memory_order_release);
}

void ActionsDispatcher::RunAsync(Action action) {
    if (!action) {
        engine::Debug::LogError("ActionsDispatcher.RunAsync needs an action; nothing was started.");
        return;
    }
    ThreadPool().Post(std::move(action));
}

void ActionsDispatcher::OnDestroy() {
    // The run ends: the actions it started finish, as a process's workers do when it exits, and
    // what reached the backlog for a frame that never comes is dropped, so none of it runs in a
    // later run of the engine.
    if (platform::TaskRunner* pool = ThreadPoolIfMade()) pool->WaitUntilIdle();
    std::lock_guard lock(s_lock);
    s_backlog.clear();
    s_queued.store(false, std::memory_order_relaxed);
}

void ActionsDispatcher::Update() {
    if (!s_queued.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(s_lock);
        m_actions.swap(s_backlog);
        s_queued.store(false, std::memory_order_relaxed);
    }
    // One throwing action must not cost the rest of its batch.
    for (const Action& action : m_actions) engine::Guarded(name(), "an action", action);
    m_actions.clear();
}

}  // namespace ZRCore::Utils
