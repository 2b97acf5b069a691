#pragma once
// The templates of the SDK widgets' pop-ups (settings, rating), registered with the engine under
// their resource paths. Both play the "Intro" and "Outro" states of the core pop-up controller;
// the rating stars play "Empty" and "FilledIn", the settings switches "On", "Off", "SlideOn" and
// "SlideOff". Fixed labels are localised when a copy is made; the others are set by the pop-ups.

#include <string_view>

namespace ZRUserInterface {

class WidgetTemplates {
public:
    static constexpr std::string_view RATING_POPUP = "Prefabs/Popups/PopUp-Rating";
    static constexpr std::string_view STAR_ANIMATOR = "Animators/RatingStar";
    static constexpr std::string_view TOGGLE_ANIMATOR = "Animators/SettingsToggle";
    static constexpr int STAR_COUNT = 5;
    // Localisation keys of the fixed labels.
    static constexpr std::string_view SETTINGS_TITLE = "PopUpSettings.Title";
    static constexpr std::string_view SETTINGS_SOUND = "PopUpSettings.Sound";
    static constexpr std::string_view SETTINGS_MUSIC = "PopUpSettings.Music";
    static constexpr std::string_view SETTINGS_HAPTICS = "PopUpSettings.Haptics";
    static constexpr std::string_view SETTINGS_FEEDBACK = "PopUpSettings.Feedback";
    static constexpr std::string_view SETTINGS_CLOSE = "PopUpSettings.Close";
    static constexpr std::string_view RATING_NOT_NOW = "RatingWidget.NotNow";

    WidgetTemplates() = delete;

    // Registering again replaces the earlier templates.
    static void Register();
};

}  // namespace ZRUserInterface
