/*
 * Decides once, at Start, whether the button's object is active, and on a press goes either to the
 * survey or to a pop-up depending on network reachability.
 */
#include "sdk/economy/Survey/SurveyButton.h"

#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRGameCore::Survey {

void SurveyButton::Start() {
    const ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore();
    // With no game-core part the button is hidden too.
    gameObject()->SetActive(gameCore != nullptr && gameCore->CanShowSurvey());
}

void SurveyButton::ButtonGiveFeedbackPressed() {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        // Either part may be null, and the press then does nothing.
        if (ZRCore::Umbrella::GameCoreAccess* gameCore = ZRCore::Umbrella::GameCore()) gameCore->ShowSurvey(false);
    } else if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) {
        core->ShowPopUpInfo({}, std::nullopt);
    }
}

}  // namespace ZRGameCore::Survey
