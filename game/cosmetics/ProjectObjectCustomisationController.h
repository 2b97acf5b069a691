#pragma once
// Records the level at which the cosmetics shop was last opened, for the forced-shop hint.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class ProjectObjectCustomisationController : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override { m_screenShown.Reset(); }

private:
    ZRCore::Subscription m_screenShown;
};
