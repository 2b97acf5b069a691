#pragma once
// The templates of the start-up screens (the loading screen, the splash and the terms-of-use
// pop-up), registered with the engine under their resource paths. The two pop-ups play the "Intro"
// and "Outro" states of the shared pop-up controller record.

#include <string_view>

namespace ZRCore::Loading {

class StartupTemplates {
public:
    static constexpr std::string_view LOADING_SCREEN = "Prefabs/Loading/LoadingScreen";
    static constexpr std::string_view SPLASH_SCREEN = "Prefabs/Popups/SplashScreen";
    static constexpr std::string_view TERMS_OF_USE_POPUP = "Prefabs/Popups/PopUpTermsOfUse";

    StartupTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRCore::Loading
