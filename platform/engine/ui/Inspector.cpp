/*
 * Walks the canvas layers in drawing order and reports the texts and buttons that show, each with
 * a path from its root canvas. Every query walks the objects afresh and keeps nothing between
 * calls, so a result describes only the moment it was taken. Buttons and Click share one list,
 * which pairs each description with its live button; Click searches that list and calls the chosen
 * button's handler directly.
 */
#include "platform/engine/ui/Inspector.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasLayer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace engine::ui {
namespace {

// The pointer is not owned and is used only within the call that gathered it; the info holds
// copies of the strings, so it can outlive the button.
struct ShownButton {
    Button* button;
    Inspector::ButtonInfo info;
};

// Climbs from the object to the root, then joins the names in reverse, so the root's name comes
// first.
[[nodiscard]] std::string PathFrom(const GameObject& root, const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* level = object.transform(); level; level = level->parent()) {
        chain.push_back(level->gameObject());
        // Tested after the push so that the root's own name is in the path while anything above it
        // is left out.
        if (chain.back() == &root) break;
    }
    std::string path;
    for (auto member = chain.rbegin(); member != chain.rend(); ++member)
        path += (path.empty() ? "" : "/") + (*member)->name();
    return path;
}

// Visits every drawn object with the object at the top of its canvas hierarchy.
template <typename Visit>
void ForEachDrawnObject(Visit&& visit) {
    for (const CanvasLayer& layer : CanvasLayersInDrawOrder()) {
        const GameObject& root = *layer.canvas->rootCanvas()->gameObject();
        for (const GameObject* object : layer.objects) visit(root, *object);
    }
}

// Null when no text is enabled; ShownButtons then gives the button an empty label.
[[nodiscard]] const Text* LabelOf(const Button& button) {
    const auto texts = button.gameObject()->GetComponentsInChildren<Text>();
    const auto label = std::find_if(texts.begin(), texts.end(), [](const Text* text) { return text->enabled(); });
    return label == texts.end() ? nullptr : *label;
}

[[nodiscard]] std::vector<ShownButton> ShownButtons() {
    std::vector<ShownButton> shown;
    ForEachDrawnObject([&shown](const GameObject& root, const GameObject& object) {
        for (Button* button : object.GetComponents<Button>()) {
            // Buttons that cannot be pressed stay in the list, marked as such, which lets Click
            // tell them from missing ones.
            if (!button->enabled() || CanvasGroup::EffectOn(object).alpha <= 0.0f) continue;
            const Text* label = LabelOf(*button);
            shown.push_back({button, {PathFrom(root, object), label ? label->text() : "", button->IsInteractable()}});
        }
    });
    return shown;
}

// One line of the dump: quoted, with line breaks spelled out.
[[nodiscard]] std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::vector<Inspector::VisibleText> Inspector::VisibleTexts() {
    std::vector<VisibleText> visible;
    ForEachDrawnObject([&visible](const GameObject& root, const GameObject& object) {
        for (const Text* text : object.GetComponents<Text>()) {
            if (!text->enabled() || text->text().empty()) continue;
            // Either factor can hide the text: a colour alpha of 1 under a group alpha of 0 gives
            // 0, and the text is skipped.
            if (text->color().a * CanvasGroup::EffectOn(object).alpha <= 0.0f) continue;
            visible.push_back({PathFrom(root, object), text->text()});
        }
    });
    return visible;
}

std::vector<Inspector::ButtonInfo> Inspector::Buttons() {
    std::vector<ButtonInfo> buttons;
    for (ShownButton& shown : ShownButtons()) buttons.push_back(std::move(shown.info));
    return buttons;
}

bool Inspector::Click(std::string_view pathOrLabel) {
    const std::vector<ShownButton> shown = ShownButtons();
    const auto matches = [pathOrLabel](const ShownButton& entry) {
        return entry.info.path == pathOrLabel || entry.info.label == pathOrLabel;
    };
    // Searched from the back because the last drawn lies on top. Interactability is part of the
    // test, so when two buttons are labelled "OK" and the upper one is not interactable, the lower
    // one is clicked.
    const auto target = std::find_if(shown.rbegin(), shown.rend(), [&matches](const ShownButton& entry) {
        return matches(entry) && entry.info.interactable;
    });
    if (target == shown.rend()) {
        // Looks again without the interactable condition, only to choose the wording of the
        // warning.
        const bool seen = std::any_of(shown.begin(), shown.end(), matches);
        Debug::LogWarning(fmt::format(
            "Inspector: {} '{}'; nothing was clicked.",
            seen ? "no interactable button has the path or label" : "no visible button has the path or label",
            pathOrLabel));
        return false;
    }
    Button* button = target->button;
    // No touch is involved, so the button's centre serves as both the current and the press
    // position, and no pointer down or up is sent from here.
    const Vector2 centre = RectTransform::ScreenRectOf(*button->gameObject()).center();
    const PointerEventData eventData{-1, centre, centre};
    Guarded(button->name(), "OnPointerClick", [button, &eventData] { button->OnPointerClick(eventData); });
    return true;
}

std::string Inspector::Describe() {
    std::string dump = "Texts:\n";
    for (const VisibleText& text : VisibleTexts()) dump += fmt::format("  {}  {}\n", Quoted(text.text), text.path);
    dump += "Buttons:\n";
    int number = 0;
    for (const ButtonInfo& button : Buttons())
        dump += fmt::format("  {}. {}  {}{}\n", ++number, Quoted(button.label), button.path,
                            button.interactable ? "" : "  (not interactable)");
    return dump;
}

}  // namespace engine::ui
