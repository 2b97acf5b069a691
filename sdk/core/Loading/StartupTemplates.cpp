#include "sdk/core/Loading/StartupTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Loading/LoadingScreen.h"
#include "sdk/core/UI/SplashScreenUI.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/core/ZRTermsOfUsePopup.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace ZRCore::Loading {

namespace {

using engine::GameObject;
using Parts = UI::TemplateParts;

void BuildLoadingScreen(GameObject& root) {
    Parts::AddBackdrop(root, engine::Color::black());
    root.AddComponent<LoadingScreen>()->SetLoadingText(
        &Parts::AddLabel(Parts::AddChild(root, "LoadingText", {0.1f, 0.1f}, {0.9f, 0.2f})));
}

void BuildSplashScreen(GameObject& root) {
    Parts::AddBackdrop(root, engine::Color::white());
    Parts::AddPopUpAnimation(root);
    GameObject& logo = Parts::AddChild(root, "Logo", {0.25f, 0.4f}, {0.75f, 0.6f});
    auto* splash = root.AddComponent<UI::SplashScreenUI>();
    splash->SetLogo(logo.AddComponent<engine::ui::Image>());
    // Fades in over the first quarter, holds, and fades out over the last quarter.
    splash->SetCurve(engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}}));
}

void BuildTermsOfUsePopup(GameObject& root) {
    Parts::AddDimmedPopUpRoot(root);
    GameObject& content = Parts::AddChild(root, "Content", {0.1f, 0.2f}, {0.9f, 0.8f});
    content.AddComponent<engine::ui::Image>();
    auto& title = Parts::AddLabel(Parts::AddChild(content, "Title", {0.05f, 0.8f}, {0.95f, 0.95f}));
    auto& description = Parts::AddLabel(Parts::AddChild(content, "Description", {0.05f, 0.45f}, {0.95f, 0.8f}));
    const Parts::LabelledButton privacyPolicy =
        Parts::AddButton(content, "PrivacyPolicy", {0.05f, 0.32f}, {0.95f, 0.42f});
    const Parts::LabelledButton termsOfService =
        Parts::AddButton(content, "TermsOfService", {0.05f, 0.2f}, {0.95f, 0.3f});
    const Parts::LabelledButton accept = Parts::AddButton(content, "AcceptButton", {0.3f, 0.04f}, {0.7f, 0.16f});

    auto* popup = root.AddComponent<ZRTermsOfUsePopup>();
    popup->SetPopupContentRoot(content.GetComponent<engine::ui::RectTransform>());
    popup->SetTexts(&title, &description, &privacyPolicy.label, &termsOfService.label, &accept.label);
    popup->BindButtons(privacyPolicy.button, termsOfService.button, accept.button);
}

}  // namespace

void StartupTemplates::Register() {
    engine::TemplateRegistry::Register(std::string(LOADING_SCREEN), BuildLoadingScreen);
    engine::TemplateRegistry::Register(std::string(SPLASH_SCREEN), BuildSplashScreen);
    engine::TemplateRegistry::Register(std::string(TERMS_OF_USE_POPUP), BuildTermsOfUsePopup);
}

}  // namespace ZRCore::Loading
