#pragma once
// The clear-ad overlay: it lies under a full-screen ad that an ad system handed to its provider. A
// player who can reach its close button is no longer covered by the ad, and closing it ends the
// system's pending request through the closed callback that system gave. At most one is on
// screen: a new one closes the one before through that one's close path, so the earlier request
// ends as well. Main thread only.

#include "platform/engine/Ref.h"
#include "sdk/core/UI/PopUpBase.h"

namespace engine::ui {
class Button;
}

namespace ZRAds::UI {

class ClearAdPopUp : public ZRCore::UI::PopUpBase {
public:
    // Set by the template: the button's clicks press close.
    void SetCloseButton(engine::ui::Button& button);
    void OnClosePressed();
    // Closes the overlay on screen, if any, as its close button does.
    static void ClosePopUp();
    // For the system that made it, once its request has ended: the overlay goes without its closed
    // callback.
    void Remove();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Forgets the overlay on screen when it is this one.
    void Forget();

    static inline engine::Ref<ClearAdPopUp> s_thisPopup;
};

}  // namespace ZRAds::UI
