/*
 * Forwards to the inherited coroutine calls, so callers need no component of their own to run
 * routines.
 */
#include "sdk/base/Routines/CoroutineHelper.h"

#include <utility>

namespace ZRCore::Utils {

engine::Coroutine CoroutineHelper::Run(engine::Routine routine) { return StartCoroutine(std::move(routine)); }

void CoroutineHelper::Stop(const engine::Coroutine& routine) { StopCoroutine(routine); }

}  // namespace ZRCore::Utils
