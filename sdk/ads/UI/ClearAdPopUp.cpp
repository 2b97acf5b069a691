#include "sdk/ads/UI/ClearAdPopUp.h"

#include "platform/engine/GameObject.h"

namespace ZRAds::UI {

void ClearAdPopUp::Awake() {
    ClosePopUp();
    s_thisPopup = this;
}

void ClearAdPopUp::SetCloseButton(engine::ui::Button& button) {
    Bind(button, [this] { OnClosePressed(); });
}

void ClearAdPopUp::OnClosePressed() {
    Forget();
    Close(true);
}

void ClearAdPopUp::ClosePopUp() {
    if (s_thisPopup) s_thisPopup->OnClosePressed();
}

void ClearAdPopUp::Remove() {
    // Forgotten now rather than when the destruction lands at the end of the frame: an overlay made
    // meanwhile must not close this one, whose request has already ended.
    Forget();
    Destroy(gameObject());
}

void ClearAdPopUp::OnDestroy() {
    Forget();
    PopUpBase::OnDestroy();
}

void ClearAdPopUp::Forget() {
    if (s_thisPopup == this) s_thisPopup = {};
}

}  // namespace ZRAds::UI
