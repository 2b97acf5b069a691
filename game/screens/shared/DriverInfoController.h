#pragma once
// The scanned driver's panel: the mug shot and one coloured line per crime, as many as the panel
// has lines. It opens on a scanned driver other than a bank robber and closes on the next decision
// (let go, pull over, ram, of any play mode) or the licence check. The interrogation screen shows
// it on its own terms through ForceShowDriverInfo.

#include <string_view>
#include <vector>

#include "game/drivers/CrimeType.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;
class Driver;
namespace engine::ui {
class Image;
}
namespace ZRLocalisation::Localisation {
class UITextWrapper;
}

class DriverInfoController : public engine::MonoBehaviour {
public:
    using UITextWrapper = ZRLocalisation::Localisation::UITextWrapper;

    static constexpr std::string_view ANIM_INTRO = "DriverInfo-Intro";
    static constexpr std::string_view ANIM_OUTRO = "DriverInfo-Outro";
    static constexpr std::string_view ANIM_IDLE_LEFT = "DriverInfo-IdleLeft";
    static constexpr std::string_view ANIM_MOVE_RIGHT = "DriverInfo-MoveRight";
    // From this colour-coding level every crime line is neutral.
    static constexpr int NEUTRAL_LINES_LEVEL = 1;

    struct Colours {
        engine::Color good;
        engine::Color normal;  // a neutral crime
        engine::Color bad;
        engine::Color neutral;  // every line when the backend turns colour coding off
    };
    struct Line {
        engine::Ref<UITextWrapper> text;
        engine::Ref<engine::ui::Image> background;
    };

    // Template settings.
    void SetParts(std::vector<Line> lines, engine::ui::Image* mugShot, AnimatorHelper* animatorHelper,
                  const Colours& colours);

    void ForceShowDriverInfo(Driver* driver);
    // Plays the outro and leaves the panel's state as it is.
    void Hide();
    // Once until the next close.
    void MoveToRight();

    [[nodiscard]] const engine::Color& badColor() const noexcept { return m_colours.bad; }
    [[nodiscard]] bool IsOpen() const noexcept { return m_isOpen; }

protected:
    void Awake() override;

private:
    void OnShowDriverInfo(Driver* driver);
    void ShowDriverInfo(Driver* driver);
    void FillLine(const Line& line, CrimeType type, const std::string& descriptionKey) const;
    [[nodiscard]] engine::Color LineColour(CrimeType type) const;
    void HideBackgrounds() const;
    void Close();

    std::vector<Line> m_lines;
    engine::Ref<engine::ui::Image> m_charactersImage;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    Colours m_colours;
    Driver* m_driver = nullptr;  // the scanned driver; its car outlives the panel's use of it
    bool m_isOpen = false;
    bool m_hasMovedRight = false;
    ZRCore::Subscription m_showDriverInfo;
    ZRCore::Subscription m_buttonPress;
    ZRCore::Subscription m_checkLicense;
};
