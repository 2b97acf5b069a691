#pragma once
// Shown while the device is in airplane mode: checks every CHECK_TIME seconds of game time and
// closes itself once airplane mode is off. The system back press never closes it.

#include "sdk/core/UI/PopUpBase.h"

namespace ZRCore::UI {

class PopUpForceConnection : public PopUpBase {
public:
    static constexpr float CHECK_TIME = 1.0f;

    [[nodiscard]] bool AllowHardBackButtonPress() const override { return false; }

protected:
    void Update() override;

private:
    float m_timer = CHECK_TIME;
};

}  // namespace ZRCore::UI
