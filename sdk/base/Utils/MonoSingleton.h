#pragma once
// Singleton of a scene component: T derives from MonoSingleton<T> and puts its one-time set-up in
// Init. The first component of T to wake becomes the instance; a later one logs an error and
// destroys itself, not its object. Instance finds the instance in the loaded scenes or makes it on a
// new object named after T's full type name. Init runs once per instance, and the instance's object
// survives scene loads when it is a root object; one placed below a scene's root goes with its scene.
// Once a live instance has seen the quit, nothing of T is made any more in that run.
// Main thread only.
//
// An instance destroyed by other means counts as gone: the next one found or made is initialised
// again, rather than being handed out with its set-up never done.

#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Utils/ApplicationQuitting.h"
#include "sdk/base/Utils/BaseBehaviour.h"

namespace ZRCore::Utils {

template <typename T>
class MonoSingleton : public BaseBehaviour {
public:
    // The instance, found or made on first use; null once the application quits without one.
    [[nodiscard]] static T* Instance() {
        ForgetDestroyedInstance();
        if (!s_instance && !s_isQuitting.quitting()) {
            s_instance = engine::Object::FindObjectOfType<T>();
            if (!s_instance) s_instance = CreateInstance<T>();
            if (s_instance && !s_isInitialized) Initialise();
        } else if (!s_instance) {
            LogQuitting<T>();
        }
        return s_instance.Get();
    }

    // Like Instance, but finds or makes a T2 (derived from T); null when the instance is no T2.
    template <typename T2>
        requires std::is_base_of_v<T, T2>
    [[nodiscard]] static T2* GetTypedInstance() {
        ForgetDestroyedInstance();
        if (!s_instance) s_instance = engine::Object::FindObjectOfType<T2>();
        if (!s_instance && !s_isQuitting.quitting()) s_instance = CreateInstance<T2>();
        if (!s_instance && s_isQuitting.quitting()) LogQuitting<T2>();
        if (s_instance && !s_isInitialized) Initialise();
        return dynamic_cast<T2*>(s_instance.Get());
    }

    // True while the instance lives.
    [[nodiscard]] static bool Exist() noexcept { return static_cast<bool>(s_instance); }
    // True when the instance had to be made because none was found.
    [[nodiscard]] static bool isTemporaryInstance() noexcept { return s_isTemporaryInstance; }

    // Calling it on Instance() forces the creation.
    void Touch() const noexcept {}

protected:
    MonoSingleton() = default;

    virtual void Init() {}

    // The singleton guard. Overrides call this one first and stop when the component is gone.
    void Awake() override {
        ForgetDestroyedInstance();
        T* self = static_cast<T*>(this);
        if (!s_instance) {
            s_instance = self;
        } else if (s_instance.Get() != self) {
            Debugging::Debugger::Error("Another instance of " + engine::FullTypeName(typeid(*this)) +
                                       " is already exist! Destroying self...");
            engine::Object::DestroyImmediate(this);
            return;
        }
        if (!s_isInitialized) Initialise();
    }

    void OnApplicationQuit() override { s_isQuitting.Seen(); }

private:
    // The engine's "destroyed equals null": an instance destroyed since leaves a fresh start.
    static void ForgetDestroyedInstance() noexcept {
        if (s_instance) return;
        s_isInitialized = false;
        s_isTemporaryInstance = false;
    }

    static void Initialise() {
        // Only a root object can be kept across scene loads; an instance placed below a scene's
        // root belongs to that scene and goes with it when the scene is unloaded.
        if (!s_instance->transform()->parent()) engine::Object::DontDestroyOnLoad(s_instance->gameObject());
        s_isInitialized = true;
        static_cast<MonoSingleton*>(s_instance.Get())->Init();
    }

    // The new component wakes at once and stores itself; a component made inside a scene or
    // template build wakes later, so the answer is read from the object here.
    template <typename U>
    [[nodiscard]] static engine::Ref<T> CreateInstance() {
        engine::GameObject* object = engine::GameObject::Create(engine::FullTypeName(typeid(U)));
        object->AddComponent<U>();
        engine::Ref<T> created = object->GetComponent<U>();
        // Set once the component has woken: its wake forgets the flag of an instance gone before.
        s_isTemporaryInstance = true;
        if (!created) Debugging::Debugger::Error("Problem during the creation of " + engine::FullTypeName(typeid(U)));
        return created;
    }

    template <typename U>
    static void LogQuitting() {
        Debugging::Debugger::Error("Application is quitting, cannot create instance of " +
                                   engine::FullTypeName(typeid(U)));
    }

    static inline engine::Ref<T> s_instance;
    static inline bool s_isInitialized = false;
    static inline ApplicationQuitting s_isQuitting;
    static inline bool s_isTemporaryInstance = false;
};

}  // namespace ZRCore::Utils
