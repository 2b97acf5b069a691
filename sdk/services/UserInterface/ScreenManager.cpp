/*
 * Builds screens from templates and moves them on and off one stack under the root canvas. Each
 * push, replace or pop first settles the stack, then hands the screens to Swap, which brings the
 * incoming screen in and sends the leaving ones out. Leaving screens are off the stack before
 * their outro starts, and DestroyScreen removes them only when Unload calls back, so
 * GetCurrentScreen already answers the new top while old screens may still be visible. The
 * overloads by path look the template up and pass it to those by template.
 */
#include "sdk/services/UserInterface/ScreenManager.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRUserInterface {

namespace {

using ZRCore::Debugging::Debugger;

constexpr std::string_view CLONE_MARK = "(Clone)";

[[nodiscard]] std::string WithoutCloneMarks(std::string name) {
    // The search resumes where the last mark was cut, so marks in a row all go: in
    // "Shop(Clone)(Clone)" both are found at index 4, leaving "Shop".
    for (auto mark = name.find(CLONE_MARK); mark != std::string::npos; mark = name.find(CLONE_MARK, mark))
        name.erase(mark, CLONE_MARK.size());
    return name;
}

}  // namespace

engine::Vector2 ScreenManager::GetCanvasResolution() const {
    if (!m_canvas) return {};
    return engine::ui::RectTransform::ScreenRectOf(*m_canvas->gameObject()).size();
}

// Null also when the top entry's screen was destroyed by other means, so a null answer does not
// prove the stack empty.
Screen* ScreenManager::GetCurrentScreen() const noexcept {
    return m_screenStack.empty() ? nullptr : m_screenStack.back().Get();
}

engine::TemplateRef ScreenManager::GetScreenModel(std::string_view screenDir) {
    engine::TemplateRef model = engine::Resources::Load<engine::Template>(screenDir);
    if (!model) Debugger::Error("ScreenManager - there is no screen template at '" + std::string(screenDir) + "'");
    return model;
}

Screen* ScreenManager::PushScreen(std::string_view screenDir, bool pushBehind, bool disablePreviousScreen) {
    const engine::TemplateRef model = GetScreenModel(screenDir);
    return model ? PushScreen(model, pushBehind, disablePreviousScreen) : nullptr;
}

Screen* ScreenManager::PushScreen(const engine::TemplateRef& screen, bool pushBehind, bool disablePreviousScreen) {
    // Refuses a duplicate silently, before any copy is made; a null template passes on to
    // CreateScreen, which logs it.
    if (screen && IsOnStack(*screen)) return nullptr;
    Screen* newScreen = CreateScreen(screen);
    if (!newScreen) return nullptr;
    // Read before the new screen goes on the stack, or it would answer the new screen itself.
    Screen* previousScreen = GetCurrentScreen();
    m_screenStack.emplace_back(newScreen);
    if (pushBehind && previousScreen)
        newScreen->transform()->SetSiblingIndex(previousScreen->transform()->GetSiblingIndex());
    Swap(previousScreen, newScreen, disablePreviousScreen, {});
    return newScreen;
}

Screen* ScreenManager::ReplaceScreen(std::string_view screenDir, bool pushBehind) {
    const engine::TemplateRef model = GetScreenModel(screenDir);
    return model ? ReplaceScreen(model, pushBehind) : nullptr;
}

Screen* ScreenManager::ReplaceScreen(const engine::TemplateRef& screen, bool pushBehind) {
    if (screen && IsOnStack(*screen)) return nullptr;
    Screen* newScreen = CreateScreen(screen);
    if (!newScreen) return nullptr;
    // Popped only once the new screen exists, so a failed creation leaves the stack as it was. On
    // an empty stack this is null and the call acts as a plain push.
    const engine::Ref<Screen> replaced = PopTop();
    if (pushBehind && replaced) newScreen->transform()->SetSiblingIndex(replaced->transform()->GetSiblingIndex());
    m_screenStack.emplace_back(newScreen);
    Swap(replaced.Get(), newScreen, false, {replaced});
    return newScreen;
}

Screen* ScreenManager::ReplaceAllScreens(std::string_view screenDir) {
    const engine::TemplateRef model = GetScreenModel(screenDir);
    return model ? ReplaceAllScreens(model) : nullptr;
}

Screen* ScreenManager::ReplaceAllScreens(const engine::TemplateRef& screen) {
    return ReplaceScreenAtStackLevel(screen, 0);
}

void ScreenManager::ReplaceScreenAtStackLevel(std::string_view screenDir, int stackLevel) {
    if (const engine::TemplateRef model = GetScreenModel(screenDir)) ReplaceScreenAtStackLevel(model, stackLevel);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const engine::TemplateRef& screen, int stackLevel) {
    // PopTop cannot shrink an empty stack, so with -1 the loop below would go on for ever at count
    // 0.
    if (stackLevel < 0) {
        Debugger::Error("ScreenManager - stack level " + std::to_string(stackLevel) + " is negative; nothing replaced");
        return nullptr;
    }
    Screen* newScreen = CreateScreen(screen);
    if (!newScreen) return nullptr;
    Screen* previousScreen = GetCurrentScreen();
    // Filled top first: with four screens and level 1, three come off, the bottom one stays and
    // the new screen lands at index 1.
    std::vector<engine::Ref<Screen>> screensToDestroy;
    while (GetScreenStackCount() > stackLevel) screensToDestroy.push_back(PopTop());
    m_screenStack.emplace_back(newScreen);
    Swap(previousScreen, newScreen, false, screensToDestroy);
    return newScreen;
}

Screen* ScreenManager::PopScreen() {
    if (m_screenStack.empty()) {
        Debugger::Error("ScreenManager - PopScreen on an empty screen stack; nothing popped");
        return nullptr;
    }
    const engine::Ref<Screen> popped = PopTop();
    Screen* newTop = GetCurrentScreen();
    // With nothing left below, newTop is null and the popped screen plays its outro against no
    // screen.
    Swap(popped.Get(), newTop, false, {popped});
    return newTop;
}

bool ScreenManager::IsOnStack(const engine::Template& screenTemplate) const {
    return std::ranges::any_of(m_screenStack, [&screenTemplate](const engine::Ref<Screen>& screen) {
        return screen && WithoutCloneMarks(screen->name()) == screenTemplate.Name();
    });
}

Screen* ScreenManager::CreateScreen(const engine::TemplateRef& screenTemplate) const {
    if (!screenTemplate) {
        Debugger::Error("ScreenManager - the screen template is null");
        return nullptr;
    }
    if (!m_canvas) {
        Debugger::Error("ScreenManager - there is no root canvas for " + screenTemplate->Path());
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(screenTemplate, m_canvas->transform());
    auto* screen = copy->GetComponent<Screen>();
    if (!screen) {
        Debugger::Error("ScreenManager - " + screenTemplate->Path() + " has no screen; the copy is removed");
        engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // Kept inactive until Swap, so that PreLoad runs before the screen is activated.
    copy->SetActive(false);
    return screen;
}

engine::Ref<Screen> ScreenManager::PopTop() {
    if (m_screenStack.empty()) return nullptr;
    engine::Ref<Screen> top = m_screenStack.back();
    m_screenStack.pop_back();
    return top;
}

void ScreenManager::Swap(Screen* previousScreen, Screen* newScreen, bool disablePreviousScreen,
                         const std::vector<engine::Ref<Screen>>& screensToDestroy) {
    if (newScreen) {
        newScreen->PreLoad();
        newScreen->gameObject()->SetActive(true);
        newScreen->Load(previousScreen, {});
    }
    // A replaced or popped top screen is made active here even if it was disabled, since Unload
    // skips the outro of an inactive screen; leaving screens further down keep their state.
    if (previousScreen) previousScreen->gameObject()->SetActive(!disablePreviousScreen);
    for (const engine::Ref<Screen>& screen : screensToDestroy)
        if (screen) screen->Unload(newScreen, &ScreenManager::DestroyScreen);
}

void ScreenManager::DestroyScreen(Screen* screen) {
    Debugger::Log("destroy " + screen->name(), SharedSystems::GAME_CORE, Debugger::Colour::WHITE);
    engine::Object::Destroy(screen->gameObject());
}

}  // namespace ZRUserInterface
