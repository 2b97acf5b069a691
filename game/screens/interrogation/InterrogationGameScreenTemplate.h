#pragma once
// The template of the interrogation screen (the path of INTERROGATIONMINIGAMESCREEN), registered
// with the engine: the driver's crime panel and speech bubble at the top, the feedback text in the
// middle, the bribe offer and the decision buttons at the bottom. Every button carries its
// localised caption, by which a player (and the terminal and the bot) finds it.

#include <string_view>

class InterrogationGameScreenTemplate {
public:
    static constexpr std::string_view CRIME_PANEL_ANIMATOR = "Animators/CrimePanel";
    static constexpr std::string_view SPEECH_BUBBLE_ANIMATOR = "Animators/SpeechBubble";
    static constexpr std::string_view FEEDBACK_TEXT_ANIMATOR = "Animators/FeedbackText";
    static constexpr std::string_view NO_THANKS_ANIMATOR = "Animators/NoThanksButton";
    static constexpr std::string_view NOTHING_WRONG_ANIMATOR = "Animators/NothingWrongText";
    // The licence buttons share the decision buttons' looks.
    static constexpr std::string_view DECISION_BUTTON_ANIMATOR = "Animators/DecisionButton";
    static constexpr std::string_view GOOD_EMOJI = "Emojis/Good";
    static constexpr std::string_view NEUTRAL_EMOJI = "Emojis/Neutral";
    static constexpr std::string_view BAD_EMOJI = "Emojis/Bad";

    InterrogationGameScreenTemplate() = delete;

    // Registering again replaces the earlier template.
    static void Register();
};
