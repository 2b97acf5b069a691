/*
 * Runs a pop-up from template copy to destruction. ShowPopup goes through CreateOnCanvas and Open
 * to InitialiseBase, which counts the pop-up, listens for the back press and starts the intro.
 * Close starts the outro, whose end leads to FinishClose and then to OnDestroy, where the count
 * drops again. The static count is shared between pop-ups and decides whether a back press is
 * obeyed. PlayAnimation calls back at once when there is no matching state, so opening and closing
 * also work without an animator.
 */
#include "sdk/core/UI/PopUpBase.h"

#include <memory>
#include <typeinfo>

#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Events/UIEvents.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/UIAnimator.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/UserInterface/UISound.h"

namespace ZRCore::UI {

using Debugging::Debugger;

int PopUpBase::s_popupsActive = 0;

engine::TemplateRef PopUpBase::LoadTemplate(std::string_view resourceName) {
    return engine::Resources::Load<engine::Template>(resourceName);
}

engine::GameObject* PopUpBase::CreateOnCanvas(const engine::TemplateRef& popupTemplate, bool useCoreCanvas) {
    Umbrella::CoreAccess* core = Umbrella::Core();
    engine::ui::Canvas* canvas = nullptr;
    if (core) canvas = useCoreCanvas ? core->GetCoreCanvas() : core->GetGameplayCanvas();
    // The canvas is looked for before the copy is made, so a refused pop-up leaves no stray copy.
    if (!popupTemplate || !canvas) {
        Debugger::Warning(
            std::string("ShowPopup - no ") + (popupTemplate ? "canvas" : "template") + " to show a pop-up",
            SharedSystems::CORE);
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(popupTemplate, canvas->transform());
    copy->transform()->SetAsLastSibling();
    return copy;
}

void PopUpBase::Open(PopUpBase* popUp, engine::GameObject& copy, const std::type_info& type,
                     std::function<void()> closedCallback) {
    if (!popUp) {
        Debugger::Error("ShowPopup - " + copy.name() + " has no " + engine::FullTypeName(type) +
                        "; the copy is removed");
        // Removed immediately, so the unusable copy is gone before ShowPopup returns null.
        engine::Object::DestroyImmediate(&copy);
        return;
    }
    // CoreEvents listeners are told before the pop-up is counted; UIEvents listeners are told
    // afterwards, with a count that includes it.
    Events::CoreEvents::SendPopupShownEvent(popUp);
    popUp->InitialiseBase(std::move(closedCallback));
}

void PopUpBase::InitialiseBase(std::function<void()> closedCallback) {
    // A repeated call must neither count the pop-up twice, since OnDestroy lowers the count once,
    // nor replace the closed callback.
    if (m_isCounted) return;
    m_closedcallback = std::move(closedCallback);
    m_isCounted = true;
    ++s_popupsActive;
    m_uiAnimator = GetComponent<UIAnimator>();
    m_animatorHelper = GetComponent<AnimatorHelper>();
    Events::UIEvents::SendPopUpShownEvent(s_popupsActive);
    m_backPressed = Events::CoreEvents::SystemBackPressed().Subscribe([this] { HandleBackPressed(); });
    // The callback holds a Ref instead of a bare this, so an intro that ends after the pop-up was
    // destroyed does nothing.
    PlayAnimation(ANIM_INTRO, [self = engine::Ref<PopUpBase>(this)] {
        if (self) self->FinishedIntroAnimation();
    });
}

void PopUpBase::Close(bool playAudio) {
    // A second close does nothing, so the closed callback and events can never run twice.
    if (m_isClosing) return;
    m_isClosing = true;
    DisableAllButtons();
    if (playAudio) ZRUserInterface::UISound::Play(&ZRAudio::AudioSoundList::ButtonNegative);
    PlayAnimation(ANIM_OUTRO, [self = engine::Ref<PopUpBase>(this)] {
        if (self) self->FinishClose();
    });
    // Without an outro state FinishClose has already run here, closed callback included, so that
    // callback can still find the analytics event open.
    CloseSchema();
}

void PopUpBase::CreateSchema() {
    Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    // A key of -1 means that no event is open; any other value stops a second call from adding
    // another.
    if (m_analyticSchemaKey != -1 || !analytics) return;
    m_analyticSchemaKey = analytics->AddEventWithKey(
        std::make_unique<ZRAnalytics::Analytics::PlayerPopupSchema>(engine::FullTypeName(typeid(*this))));
}

ZRAnalytics::Analytics::PlayerPopupSchema* PopUpBase::GetSchema() {
    Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    if (m_analyticSchemaKey < 0 || !analytics) return nullptr;
    auto* schema = analytics->GetOrJoinEventWithKey<ZRAnalytics::Analytics::PlayerPopupSchema>(m_analyticSchemaKey);
    schema->SetPopupType(engine::FullTypeName(typeid(*this)));
    return schema;
}

void PopUpBase::CloseSchema() {
    Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    if (m_analyticSchemaKey < 0 || !analytics) return;
    analytics->CloseEventWithKey<ZRAnalytics::Analytics::PlayerPopupSchema>(m_analyticSchemaKey);
    // The key is spent: a later GetSchema would open a second event under it, sent at the next flush.
    m_analyticSchemaKey = -1;
}

void PopUpBase::FinishClose() {
    // Destruction is due before the callback runs, so a callback that throws cannot keep the
    // pop-up alive.
    Destroy(gameObject());
    // The member is emptied before the call, so the callback cannot be reached again through it
    // while it runs.
    if (auto callback = std::exchange(m_closedcallback, nullptr)) callback();
}

void PopUpBase::PlayAnimation(std::string_view animation, std::function<void()> callback) {
    // An AnimatorHelper takes precedence even when it lacks the state: the UIAnimator is then not
    // tried and the callback runs at once.
    if (m_animatorHelper) {
        if (m_animatorHelper->HasAnimationStateWithName(animation)) {
            m_animatorHelper->Play(animation, std::move(callback), 0.0f, false, 0.0f, 0);
            return;
        }
    } else if (m_uiAnimator && m_uiAnimator->HasAnimationStateWithName(animation)) {
        m_uiAnimator->PlayAnimation(animation, std::move(callback), 0.0f, false, 0.0f, 0);
        return;
    }
    if (callback) callback();
}

void PopUpBase::OnClosedPopUpPressed() {
    // A close type set earlier is kept. This has to come before Close, because CloseSchema gives
    // up the key and GetSchema then returns null.
    if (ZRAnalytics::Analytics::PlayerPopupSchema* schema = GetSchema(); schema && !schema->HasSetCloseType())
        schema->SetCloseType("Close");
    Close(true);
}

void PopUpBase::BindCloseButton(engine::ui::Button& button) {
    Bind(button, [this] { OnClosedPopUpPressed(); });
}

void PopUpBase::Bind(engine::ui::Button& button, std::function<void()> action) {
    m_buttonClicks.push_back(button.onClick().Subscribe(std::move(action)));
}

void PopUpBase::HandleBackPressed() {
    // A pop-up playing its outro still counts. While one closes above another the count is 2, and
    // neither reacts to the back press until the first is destroyed.
    if (s_popupsActive == 1 && AllowHardBackButtonPress()) Close(true);
}

void PopUpBase::DisableAllButtons() {
    for (engine::ui::Button* button : gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
        button->SetInteractable(false);
}

void PopUpBase::OnDestroy() {
    // The subscriptions go first because their handlers capture a bare this.
    m_backPressed.Reset();
    m_buttonClicks.clear();
    // A pop-up that was never initialised did not raise the count, so it must not lower it or
    // report a close.
    if (m_isCounted) {
        m_isCounted = false;
        Events::CoreEvents::SendPopupClosedEvent(this);
        --s_popupsActive;
        Events::UIEvents::SendPopUpClosedEvent(s_popupsActive);
    }
    BaseBehaviour::OnDestroy();
}

}  // namespace ZRCore::UI
