/*
 * Answers pointer queries through the SDK's core part, fetched anew for each query rather than
 * stored, so no stale pointer is held and a missing part reads as no input.
 */
#include "game/facade/ZRInput.h"

#include "sdk/core/Umbrella/CoreAccess.h"

using ZRCore::Umbrella;

bool ZRInput::GetMouseButtonDown(int fingerIndex) {
    const Umbrella::CoreAccess* core = Umbrella::Core();
    return core && core->GetMouseButtonDown(fingerIndex);
}

bool ZRInput::GetMouseButton(int fingerIndex) {
    const Umbrella::CoreAccess* core = Umbrella::Core();
    return core && core->GetMouseButton(fingerIndex);
}

bool ZRInput::GetMouseButtonUp(int fingerIndex) {
    const Umbrella::CoreAccess* core = Umbrella::Core();
    return core && core->GetMouseButtonUp(fingerIndex);
}
