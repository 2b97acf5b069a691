#pragma once
// The survey button on a game screen: shown only when the survey may be offered as the screen is
// built (it does not follow later changes); pressed, it opens the survey when the device has a
// network, and the information pop-up otherwise.

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameCore::Survey {

class SurveyButton : public engine::MonoBehaviour {
public:
    // Bound to the button's click in the screen's template.
    void ButtonGiveFeedbackPressed();

protected:
    void Start() override;
};

}  // namespace ZRGameCore::Survey
