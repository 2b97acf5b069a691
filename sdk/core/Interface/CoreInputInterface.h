#pragma once
// The boot scene's input component: how many fingers the SDK input controller follows, whether
// input stops while a full-screen ad shows, and the pop-up classes that stop input while one of
// them is open. The input controller exists only when the boot scene has this component.

#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::Interface {

class CoreInputInterface : public engine::MonoBehaviour {
public:
    [[nodiscard]] int GetMaxFingerCount() const noexcept { return m_maxFingerCount; }
    [[nodiscard]] bool GetStopInputDuringAds() const noexcept { return m_stopInputDuringAds; }
    // Exact classes: a pop-up of a class derived from a listed one does not stop input.
    [[nodiscard]] const std::vector<std::type_index>& GetPopUpsToStopInput() const noexcept {
        return m_popUpsToStopInput;
    }

    // Filled by the boot scene.
    void SetMaxFingerCount(int count) noexcept { m_maxFingerCount = count; }
    void SetStopInputDuringAds(bool stop) noexcept { m_stopInputDuringAds = stop; }
    void SetPopUpsToStopInput(std::vector<std::type_index> popUpTypes) { m_popUpsToStopInput = std::move(popUpTypes); }

private:
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::type_index> m_popUpsToStopInput;
};

}  // namespace ZRCore::Interface
