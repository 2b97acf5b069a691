#pragma once
// The simulated leaderboard after a level: the player's name is saved, the board's intro plays and
// the column scrolls to the player's new rank; a continue button shows after a while of game time
// and hands over to whatever the level complete screen set up. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/services/UserInterface/Screen.h"

class AnimatorHelper;
class LeaderboardWidget;
namespace engine::ui {
class Button;
}

class LeaderboardScreen : public ZRUserInterface::Screen {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view ANIM_LEADERBOARDPOPUP_INTRO = "LeaderboardPopup-Intro";
    static constexpr std::string_view ANIM_LEADERBOARDIDLELOOP = "LeaderboardIdleLoop";

    struct Parts {
        // A localisation key.
        std::string playerName;
        AnimatorHelper* animator = nullptr;
        LeaderboardWidget* leaderboard = nullptr;
        engine::ui::Button* tapToContinueButton = nullptr;
        // Seconds of game time.
        float timeToShowTapToContinue = 5.0f;
    };

    // Template data: binds the continue button.
    void SetParts(Parts parts);

    // This level's earnings, and what the continue button hands over to.
    void Setup(int score, Callback onContinuePressed);

    void OnContinuePressed();
    void ScrollingFinished();

protected:
    void Start() override;

private:
    engine::Routine Present();

    std::string m_playerName;
    engine::Ref<AnimatorHelper> m_animator;
    engine::Ref<LeaderboardWidget> m_leaderboard;
    engine::Ref<engine::GameObject> m_tapToContinueButton;
    float m_timeToShowTapToContinue = 5.0f;
    Callback m_onContinuePressed;
};
