#pragma once
// A spinner shown while at least one request is pending: each AddRequest needs its RemoveRequest
// before the spinner hides again. Hidden, with its objects, from creation.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Utils/BaseBehaviour.h"

namespace ZRCore::UI {

class LoadingSpinnerWidget : public Utils::BaseBehaviour {
public:
    // The objects shown and hidden with the spinner.
    void SetTurnOnObjects(const std::vector<engine::GameObject*>& objects);

    void AddRequest();
    // Never counts below 0.
    void RemoveRequest();
    void Clear();

    [[nodiscard]] int NumPendingRequests() const noexcept { return m_numPendingRequests; }

protected:
    void Awake() override;

private:
    void SetShown(bool shown);

    std::vector<engine::Ref<engine::GameObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

}  // namespace ZRCore::UI
