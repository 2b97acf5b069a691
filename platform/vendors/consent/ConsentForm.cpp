/*
 * Loads, shows and closes a consent form built from engine UI objects. Load hands out a form after
 * the answer delay, Show puts it on screen, and a button press or a host call ends in Dismiss,
 * which stores the answer and calls the handler. The file-level s_onScreen is what links Show to
 * Dismiss, so closing needs no form object. Calls to Load and Show are logged through
 * ConsentInformation, which also holds the consent status.
 */
#include "platform/vendors/consent/ConsentForm.h"

#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/vendors/FrameDelay.h"
#include "platform/vendors/consent/DefaultSharedPreferences.h"

namespace vendors::consent {
namespace {

// The click subscriptions are kept beside the canvas so that they last as long as the form is up.
struct OnScreen {
    ConsentForm::DismissedCallback onDismissed;
    engine::Ref<engine::GameObject> canvas;
    std::vector<ZRCore::Subscription> clicks;
};

std::optional<FormError> s_loadError;
// Has a value exactly while a form counts as showing, which enforces one form at a time.
std::optional<OnScreen> s_onScreen;

engine::GameObject& AddChild(engine::GameObject& parent, std::string_view name) {
    engine::GameObject* child = engine::GameObject::Create(std::string(name));
    child->transform()->SetParent(parent.transform(), false);
    return *child;
}

void AddText(engine::GameObject& object, std::string_view text) {
    object.AddComponent<engine::ui::Text>()->SetText(std::string(text));
}

// The click handler captures purposeConsents as a view and copies it only when pressed. The
// characters must therefore outlive the button, as the class's constants do; do not pass a view of
// a temporary string.
ZRCore::Subscription AddAnswerButton(engine::GameObject& canvas, std::string_view label,
                                     std::string_view purposeConsents) {
    engine::GameObject& object = AddChild(canvas, label);
    AddText(AddChild(object, "Label"), label);
    return object.AddComponent<engine::ui::Button>()->onClick().Subscribe(
        [purposeConsents] { ConsentForm::AnswerShownForm(std::string(purposeConsents)); });
}

OnScreen BuildOnScreen(ConsentForm::DismissedCallback onDismissed) {
    engine::GameObject* canvas = engine::GameObject::Create(std::string(ConsentForm::OBJECT_NAME));
    // Keeps the question up across a scene load, which would otherwise take the canvas away while
    // s_onScreen still counted it as showing.
    engine::Object::DontDestroyOnLoad(canvas);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(ConsentForm::SORTING_ORDER);
    AddText(AddChild(*canvas, "Question"), ConsentForm::QUESTION);
    OnScreen onScreen{std::move(onDismissed), canvas, {}};
    onScreen.clicks.push_back(
        AddAnswerButton(*canvas, ConsentForm::CONSENT_LABEL, ConsentForm::ALL_PURPOSES_CONSENTED));
    onScreen.clicks.push_back(AddAnswerButton(*canvas, ConsentForm::REFUSE_LABEL, ConsentForm::NO_PURPOSE_CONSENTED));
    return onScreen;
}

}  // namespace

void ConsentForm::Load(LoadCallback onLoaded) {
    ConsentInformation::RecordCall(ConsentCall::LoadForm);
    // The load error is copied when the load is asked, so a later SetLoadError does not alter a
    // pending answer.
    FrameDelay::Post(ConsentInformation::AnswerDelayFrames(), [error = s_loadError, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        // The callback gets either a form or an error, not both. The form is made with new because
        // the constructor is private and std::make_shared could not reach it.
        if (error)
            onLoaded(nullptr, error);
        else
            onLoaded(std::shared_ptr<ConsentForm>(new ConsentForm), std::nullopt);
    });
}

// The call is recorded before the check, so an ignored Show appears in the log too. Its handler is
// discarded without being run.
void ConsentForm::Show(DismissedCallback onDismissed) {
    ConsentInformation::RecordCall(ConsentCall::ShowForm);
    if (m_shown || s_onScreen) {
        engine::Debug::LogError(m_shown ? "ConsentForm: this form has been shown already; ignored."
                                        : "ConsentForm: another form is on screen; ignored.");
        return;
    }
    // Not cleared on dismissal, even after an error, so showing the question again takes a new
    // Load.
    m_shown = true;
    s_onScreen = BuildOnScreen(std::move(onDismissed));
}

void ConsentForm::SetLoadError(std::optional<FormError> error) { s_loadError = std::move(error); }

bool ConsentForm::IsShowing() noexcept { return s_onScreen.has_value(); }

// Forgets an open form without running its dismissal handler.
void ConsentForm::HostReset() {
    s_loadError.reset();
    s_onScreen.reset();
}

// The string is stored as given, with no check of its length or digits.
bool ConsentForm::AnswerShownForm(std::string purposeConsents) { return Dismiss(std::move(purposeConsents), {}); }

bool ConsentForm::FailShownForm(FormError error) { return Dismiss({}, std::move(error)); }

// Callers give either an answer or an error. With an error the preferences and the consent status
// stay as they were, so a status of Required remains Required.
bool ConsentForm::Dismiss(std::optional<std::string> purposeConsents, std::optional<FormError> error) {
    if (!s_onScreen) {
        engine::Debug::LogWarning("ConsentForm: no form is on screen to close.");
        return false;
    }
    // The state is moved out and cleared before the handler runs, so the handler already finds
    // IsShowing false.
    OnScreen closing = std::move(*s_onScreen);
    s_onScreen.reset();
    engine::Object::Destroy(closing.canvas.Get());
    // Stored before the handler is called, so the handler can read the new answer and the Obtained
    // status.
    if (purposeConsents) {
        DefaultSharedPreferences::SetString(PURPOSE_CONSENTS_KEY, std::move(*purposeConsents));
        ConsentInformation::MarkObtained();
    }
    // The join blocks the main thread until the handler returns. A handler that waits for work on
    // the main thread would deadlock here, and an exception leaving it would end the process.
    if (closing.onDismissed) std::thread(std::move(closing.onDismissed), std::move(error)).join();
    return true;
}

}  // namespace vendors::consent
