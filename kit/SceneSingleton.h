#pragma once
// Base of the kit's scene singletons: the first component of T to wake becomes the instance,
// survives scene loads and runs Init once; a later one destroys itself, not its object. Main
// thread only.
//
// The SDK's MonoSingleton is the full form of this base (a search of the scenes and creation on
// first access, the quit flag) but lives above the kit. The kit's managers name their base through
// this one header, so that they follow that class with a change here alone.

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

template <typename T>
class SceneSingleton : public engine::MonoBehaviour {
public:
    // The instance while it lives, else null.
    [[nodiscard]] static T* Instance() noexcept { return s_instance.Get(); }
    [[nodiscard]] static bool Exist() noexcept { return static_cast<bool>(s_instance); }

protected:
    SceneSingleton() = default;

    virtual void Init() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (s_instance.Get() == self) return;
        if (s_instance) {
            engine::Debug::LogError("Another scene singleton of this type is already alive; the one on '" + name() +
                                    "' destroys itself.");
            engine::Object::DestroyImmediate(this);
            return;
        }
        s_instance = self;
        engine::Object::DontDestroyOnLoad(gameObject());
        Init();
    }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace ZRGameplay
