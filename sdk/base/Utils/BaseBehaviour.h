#pragma once
// Base of the SDK's scene components.

#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::Utils {

class BaseBehaviour : public engine::MonoBehaviour {
public:
    // Stops the requests a component has in flight; components that send none keep this one.
    virtual void CancelRequests();

protected:
    BaseBehaviour() = default;

    // Called when the engine destroys the component. Overrides call this one.
    void OnDestroy() override;
};

}  // namespace ZRCore::Utils
