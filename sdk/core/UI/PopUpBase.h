#pragma once
// Base of every pop-up. ShowPopup makes a pop-up from its template as the last child of the core or
// the gameplay canvas; the pop-up plays "Intro" when it opens and "Outro" when it closes (at once
// when its object has no such state), counts itself among the live pop-ups from InitialiseBase to
// its destruction, reports itself on the event hubs and closes on the system back press while it
// is the only live pop-up. A pop-up that tracks itself opens its "player_popup" event with
// CreateSchema; the event is sent when the pop-up closes.
//
// Main thread only.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "sdk/base/Utils/BaseBehaviour.h"

class AnimatorHelper;

namespace ZRAnalytics::Analytics {
class PlayerPopupSchema;
}

namespace engine::ui {
class Button;
}

namespace ZRCore::UI {

class UIAnimator;

class PopUpBase : public Utils::BaseBehaviour {
public:
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_OUTRO = "Outro";

    // The new pop-up's T component, or null when there is no template, no such canvas or no T on
    // the copy (the copy is then removed again).
    template <std::derived_from<PopUpBase> T>
    static T* ShowPopup(const engine::TemplateRef& popupTemplate, std::function<void()> closedCallback = {},
                        bool useCoreCanvas = true) {
        engine::GameObject* copy = CreateOnCanvas(popupTemplate, useCoreCanvas);
        if (!copy) return nullptr;
        T* popUp = copy->GetComponent<T>();
        Open(popUp, *copy, typeid(T), std::move(closedCallback));
        return popUp;
    }
    // The template is loaded from the resources by that path.
    template <std::derived_from<PopUpBase> T>
    static T* ShowPopup(std::string_view resourceName, std::function<void()> closedCallback = {},
                        bool useCoreCanvas = true) {
        return ShowPopup<T>(LoadTemplate(resourceName), std::move(closedCallback), useCoreCanvas);
    }

    [[nodiscard]] static bool IsTherePopupActive() noexcept { return s_popupsActive > 0; }
    [[nodiscard]] static int NumPopupsActive() noexcept { return s_popupsActive; }

    // Counts the pop-up as live and plays its intro; ShowPopup calls it. A second call does nothing.
    void InitialiseBase(std::function<void()> closedCallback);
    // Disables the buttons, plays the close sound when asked, plays the outro, then runs the
    // closed callback and destroys the pop-up. Only the first call closes.
    void Close(bool playAudio);
    // Plays the state on the pop-up's AnimatorHelper, else its UIAnimator; without such a state
    // the callback runs at once.
    void PlayAnimation(std::string_view animation, std::function<void()> callback);
    // Opens the pop-up's "player_popup" event, typed with the pop-up's class name; once.
    void CreateSchema();
    // The pop-up's open event, or null when it has none.
    [[nodiscard]] ZRAnalytics::Analytics::PlayerPopupSchema* GetSchema();
    // For the close buttons of templates: a tracked pop-up without a close type closes as "Close".
    void OnClosedPopUpPressed();
    // Makes a click on the button close the pop-up, for as long as the pop-up lives.
    void BindCloseButton(engine::ui::Button& button);
    void HandleBackPressed();
    // Every button below the pop-up, inactive ones included.
    void DisableAllButtons();

    // Called when the intro has ended.
    virtual void FinishedIntroAnimation() {}
    // Whether the system back press may close the pop-up.
    [[nodiscard]] virtual bool AllowHardBackButtonPress() const { return true; }

protected:
    PopUpBase() = default;

    // Overrides call this one.
    void OnDestroy() override;

    // Runs the action on every click of the button while the pop-up lives.
    void Bind(engine::ui::Button& button, std::function<void()> action);

private:
    [[nodiscard]] static engine::TemplateRef LoadTemplate(std::string_view resourceName);
    // A copy of the template attached as the last child of the canvas, or null.
    [[nodiscard]] static engine::GameObject* CreateOnCanvas(const engine::TemplateRef& popupTemplate,
                                                            bool useCoreCanvas);
    // Starts the pop-up found on the copy, or removes the copy when it has none.
    static void Open(PopUpBase* popUp, engine::GameObject& copy, const std::type_info& type,
                     std::function<void()> closedCallback);

    void FinishClose();
    void CloseSchema();

    static int s_popupsActive;

    std::function<void()> m_closedcallback;
    engine::Ref<UIAnimator> m_uiAnimator;
    engine::Ref<AnimatorHelper> m_animatorHelper;
    ZRCore::Subscription m_backPressed;
    std::vector<ZRCore::Subscription> m_buttonClicks;
    int m_analyticSchemaKey = -1;
    bool m_isCounted = false;
    bool m_isClosing = false;
};

}  // namespace ZRCore::UI
