/*
 * Declares the pop-up that ZRTermsOfUsePopupManager shows, with its localisation keys, scale
 * factors and wiring points. A template hands over its buttons, content root and text fields
 * through the public setters, and Start uses what they stored.
 */
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/Localisation/TextWrapper.h"

namespace ZRCore {

// The terms-of-use pop-up: localised texts, links to the privacy policy and the terms of service
// through the consent manager, and the accept button, which stores the acceptance and closes.
class ZRTermsOfUsePopup : public UI::PopUpBase {
public:
    using TextWrapper = ZRLocalisation::Localisation::TextWrapper;

    // Uniform scales for the content root, chosen by ScaleContent from the screen's proportions
    // when the pop-up starts.
    static constexpr float LANDSCAPE_SCALE_FACTOR = 1.5f;
    static constexpr float PORTRAIT_SCALE_FACTOR = 1.0f;
    // Sent as the pop-up type with both the "open" and the "close" report, so changing it splits
    // the analytics of this pop-up.
    static constexpr std::string_view POPUP_TYPE = "PopUpTermsOfUse";
    static constexpr const char* TITLE_KEY = "TermsOfUse.Title";
    static constexpr const char* DESCRIPTION_KEY = "TermsOfUse.Description";
    static constexpr const char* PRIVACY_POLICY_KEY = "TermsOfUse.PrivacyPolicyText";
    static constexpr const char* TERMS_OF_SERVICE_KEY = "TermsOfUse.TermsOfServiceText";
    static constexpr const char* ACCEPT_KEY = "TermsOfUse.Accept";

    void OnPrivacyPolicyPressed();
    void OnTermsOfServicePressed();
    void OnAcceptPressed();

    // Template wiring.
    void BindButtons(engine::ui::Button& privacyPolicy, engine::ui::Button& termsOfService, engine::ui::Button& accept);
    // Must be called before Start, which otherwise logs an error and leaves the content at its
    // template scale.
    void SetPopupContentRoot(engine::ui::RectTransform* contentRoot) noexcept { m_popupContentRoot = contentRoot; }
    // Only stores the fields; the private overload without parameters writes the localised strings
    // into them.
    void SetTexts(TextWrapper* title, TextWrapper* description, TextWrapper* privacyPolicy, TextWrapper* termsOfService,
                  TextWrapper* accept);

protected:
    void Start() override;

private:
    void ScaleContent();
    void SetTexts();
    static void SendPopupEvent(std::string_view status);

    engine::Ref<engine::ui::RectTransform> m_popupContentRoot;
    engine::Ref<TextWrapper> m_titleText;
    engine::Ref<TextWrapper> m_descriptionText;
    engine::Ref<TextWrapper> m_privacyPolicyText;
    engine::Ref<TextWrapper> m_termsOfServiceText;
    engine::Ref<TextWrapper> m_acceptText;
};

}  // namespace ZRCore
