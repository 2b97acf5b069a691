#pragma once
// The one screen stack: live screens under one root canvas, the top one current. Screens are made
// from templates (by resource path or as given), swapped in, and every screen that leaves the stack
// plays its outro before its whole object is destroyed.
//
// Push and replace refuse a template that already has a screen on the stack: a screen is of a
// template when its object name, with every "(Clone)" taken out, is the template's name. Replacing
// at a stack level or replacing all screens apply no such rule. A template that cannot make a
// screen (none at the path, no Screen component on it, no root canvas) is logged and changes
// nothing; every such call answers null.
//
// A scene singleton, kept across scene loads. Main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/services/UserInterface/Screen.h"

namespace ZRUserInterface {

class ScreenManager : public ZRCore::Utils::MonoSingleton<ScreenManager> {
public:
    // The canvas under which screens are made; may be set again. Screens already made stay where they are.
    void SetRootCanvas(engine::ui::Canvas* canvas) noexcept { m_canvas = canvas; }
    [[nodiscard]] engine::ui::Canvas* GetCanvas() const noexcept { return m_canvas.Get(); }
    // Width and height of the canvas's rectangle; zero without a canvas.
    [[nodiscard]] engine::Vector2 GetCanvasResolution() const;

    // Bottom first; a screen destroyed by other means (its scene unloaded) stays as a null entry.
    [[nodiscard]] const std::vector<engine::Ref<Screen>>& GetScreenStack() const noexcept { return m_screenStack; }
    [[nodiscard]] int GetScreenStackCount() const noexcept { return static_cast<int>(m_screenStack.size()); }
    // Null when the stack is empty.
    [[nodiscard]] Screen* GetCurrentScreen() const noexcept;

    // The template at the resource path; null (logged) when there is none.
    [[nodiscard]] static engine::TemplateRef GetScreenModel(std::string_view screenDir);

    // Covers the current screen (drawn under it with pushBehind), which stays on the stack, and is
    // deactivated with disablePreviousScreen. The new screen, or null when refused.
    Screen* PushScreen(std::string_view screenDir, bool pushBehind, bool disablePreviousScreen);
    Screen* PushScreen(const engine::TemplateRef& screen, bool pushBehind, bool disablePreviousScreen);
    // Takes the top screen's place (drawn under the leaving screen with pushBehind).
    Screen* ReplaceScreen(std::string_view screenDir, bool pushBehind);
    Screen* ReplaceScreen(const engine::TemplateRef& screen, bool pushBehind);
    // ReplaceScreenAtStackLevel at level 0.
    Screen* ReplaceAllScreens(std::string_view screenDir);
    Screen* ReplaceAllScreens(const engine::TemplateRef& screen);
    // Takes every screen at that level and above off the stack, then pushes the new screen; a level at
    // or above the count takes none off. The new screen's intro plays against the top it displaces.
    // A negative level is logged and refused.
    void ReplaceScreenAtStackLevel(std::string_view screenDir, int stackLevel);
    Screen* ReplaceScreenAtStackLevel(const engine::TemplateRef& screen, int stackLevel);
    // The screen that comes back to the top is activated and plays its intro against the popped one.
    // Answers the new top, null when the stack is now empty. An empty stack is logged and left alone.
    Screen* PopScreen();

private:
    // Whether a screen of the template is on the stack.
    [[nodiscard]] bool IsOnStack(const engine::Template& screenTemplate) const;
    // A copy of the template under the root canvas, inactive; null (logged) when it cannot be made.
    [[nodiscard]] Screen* CreateScreen(const engine::TemplateRef& screenTemplate) const;
    engine::Ref<Screen> PopTop();
    // Brings the new screen in and sends the leaving screens out against it.
    static void Swap(Screen* previousScreen, Screen* newScreen, bool disablePreviousScreen,
                     const std::vector<engine::Ref<Screen>>& screensToDestroy);
    static void DestroyScreen(Screen* screen);

    engine::Ref<engine::ui::Canvas> m_canvas;
    std::vector<engine::Ref<Screen>> m_screenStack;
};

}  // namespace ZRUserInterface
