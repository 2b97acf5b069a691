#pragma once
// The SDK's settings pop-up: the sound, music and haptics switches, the privacy-policy,
// ad-preferences and terms links of the consent manager, and the feedback e-mail. A switch is
// offered only where the core settings (sound, music) or the device (haptics) allow it; the
// ad-preferences link only where consent rules apply to the player. Main thread only.

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/UIAnimator.h"

namespace ZRUserInterface {

class SettingsPopUp : public ZRCore::UI::PopUpBase {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/PopUp-Settings";
    // The switch states.
    static constexpr std::string_view ANIM_ON = "On";
    static constexpr std::string_view ANIM_OFF = "Off";
    static constexpr std::string_view ANIM_SLIDE_ON = "SlideOn";
    static constexpr std::string_view ANIM_SLIDE_OFF = "SlideOff";
    static constexpr std::string_view TERMS_AND_CONDITIONS = "PopUpSettings.TermsAndConditions";
    static constexpr std::string_view TEXT_GAMENAME = "Generic.GameName";
    static constexpr std::string_view EMAIL_RECIPIENT = "SettingsScreen.EmailRecipient";
    static constexpr std::string_view EMAIL_SUBJECT = "SettingsScreen.EmailSubject";
    static constexpr std::string_view EMAIL_BODY = "SettingsScreen.EmailBody";

    // What a template's button presses.
    enum class Control { Sound, Music, Haptic, Email, PrivacyPolicy, AdPreferences, TermsAndConditions, Close };

    void OnSoundTogglePressed();
    void OnMusicTogglePressed();
    void OnHapticTogglePressed();
    void OnEmailPressed();
    void OnPrivacyPolicyPressed();
    void OnAdPreferencesPressed();
    void OnTermsAndConditionsPressed();
    void OnClosePressed();

    // Template wiring.
    void BindButton(Control control, engine::ui::Button& button);
    void SetToggles(ZRCore::UI::UIAnimator* sound, ZRCore::UI::UIAnimator* music, ZRCore::UI::UIAnimator* haptic,
                    engine::GameObject* hapticGroup);
    // Objects whose child text wrapper carries the label.
    void SetLinks(engine::GameObject* privacyPolicy, engine::GameObject* termsAndConditions,
                  engine::GameObject* adPreferences);

protected:
    void Start() override;

private:
    static void PlayState(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, std::string_view state);
    static void ShowSwitch(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, bool offered, bool on);
    static void ShowLink(const engine::Ref<engine::GameObject>& link, bool offered, const std::string& label);
    // The slide and the sound of a switch that has just been flipped.
    static void SwitchFlipped(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, bool nowOn);
    void ConfigureSwitches();
    void ConfigureLinks();

    engine::Ref<ZRCore::UI::UIAnimator> m_soundToggle;
    engine::Ref<ZRCore::UI::UIAnimator> m_musicToggle;
    engine::Ref<ZRCore::UI::UIAnimator> m_hapticToggle;
    engine::Ref<engine::GameObject> m_hapticToggleGroup;
    engine::Ref<engine::GameObject> m_privacyPolicyButton;
    engine::Ref<engine::GameObject> m_termsAndConditionsButton;
    engine::Ref<engine::GameObject> m_adPreferencesButton;
};

}  // namespace ZRUserInterface
