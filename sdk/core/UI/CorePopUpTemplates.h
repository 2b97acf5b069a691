#pragma once
// The templates of the SDK's core pop-ups (info, force upgrade, force connection), registered with
// the engine under their resource paths. Each plays the "Intro" and "Outro" states of the shared
// pop-up controller record and shows localised texts, looked up when a copy is made.

#include <string_view>

namespace ZRCore::UI {

class CorePopUpTemplates {
public:
    static constexpr std::string_view INFO_POPUP = "Prefabs/Popups/PopUpInfo";
    static constexpr std::string_view FORCE_UPGRADE_POPUP = "Prefabs/Popups/PopupForceUpgrade";
    static constexpr std::string_view FORCE_CONNECTION_POPUP = "Prefabs/Popups/PopUpForceConnection";
    // The animator controller record the pop-ups play.
    static constexpr std::string_view POPUP_ANIMATOR = "Animators/PopUp";

    CorePopUpTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRCore::UI
