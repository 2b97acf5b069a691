#pragma once
// What a player would see and could press on the canvases, for tests and the terminal front
// end. A path names an object from its root canvas down ("CoreCanvas/Popup/OkButton").
// Everything is listed in drawing order (see CanvasLayer.h), so later entries lie on top.

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Inspector {
public:
    struct VisibleText {
        std::string path;
        std::string text;
    };
    struct ButtonInfo {
        std::string path;
        std::string label;  // the first enabled Text on the button's object or below it
        bool interactable = false;
    };

    // Enabled texts on drawn objects that are not empty and not fully transparent (their colour's
    // alpha times their canvas groups' alpha).
    [[nodiscard]] static std::vector<VisibleText> VisibleTexts();
    // Enabled buttons on drawn objects whose canvas groups' alpha is above 0.
    [[nodiscard]] static std::vector<ButtonInfo> Buttons();
    // Clicks the interactable button of Buttons() with that path or exactly that label, the
    // top-most when several match. Answers false, with a log, when there is none.
    static bool Click(std::string_view pathOrLabel);
    // The visible texts and the buttons numbered from 1 as Buttons() lists them, one per line.
    [[nodiscard]] static std::string Describe();
};

}  // namespace engine::ui
