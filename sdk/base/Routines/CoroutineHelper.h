#pragma once
// The persistent host of the SDK's timed routines: a scene singleton, kept across scene loads, on
// which code with no suitable component of its own runs its routines. Main thread only.

#include "platform/engine/Routine.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRCore::Utils {

class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    // The handle for Stop; empty when the host cannot run routines (an inactive host logs it).
    engine::Coroutine Run(engine::Routine routine);
    // A stopped routine never runs the code after its wait.
    void Stop(const engine::Coroutine& routine);
};

}  // namespace ZRCore::Utils
