/*
 * Moves a routine into the SDK's shared host, or returns an empty handle when there is no host.
 */
#include "game/facade/PersistentRoutines.h"

#include <utility>

#include "sdk/base/Routines/CoroutineHelper.h"

engine::Coroutine PersistentRoutines::Run(engine::Routine routine) {
    ZRCore::Utils::CoroutineHelper* host = ZRCore::Utils::CoroutineHelper::Instance();
    return host ? host->Run(std::move(routine)) : engine::Coroutine();
}
