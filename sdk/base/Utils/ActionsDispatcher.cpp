#include "sdk/base/Utils/ActionsDispatcher.h"

#include <cstddef>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/MainThread.h"
#include "platform/os/TaskRunner.h"

namespace ZRCore::Utils {
namespace {

constexpr std::size_t INITIAL_CAPACITY = 8;

// Made on the first RunAsync only, so a run that never asks for it starts no threads.
platform::TaskRunner& ThreadPool() {
    static platform::TaskRunner pool;
    return pool;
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
