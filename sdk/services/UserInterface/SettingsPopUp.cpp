/*
 * Shows the sound, music and haptics settings as switches and the consent links as buttons, and
 * carries presses to the parts of the Umbrella facade. SetToggles and SetLinks must come before
 * Start, which reads the current state once and sets up the switches and links they were given.
 * After that a switch press flips the setting in its part and redraws that switch alone. The
 * pop-up keeps no copy of a setting, and a part may be null, in which case its switches or consent
 * links do nothing when pressed.
 */
#include "sdk/services/UserInterface/SettingsPopUp.h"

#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GDPRAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/core/Umbrella/HapticsAccess.h"
#include "sdk/services/Localisation/TextWrapper.h"
#include "sdk/services/UserInterface/FeedbackEmail.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/services/UserInterface/UISound.h"

namespace ZRUserInterface {
namespace {

using ZRAudio::AudioSoundList;
using ZRCore::Umbrella;

// The core settings' audio area allows every kind without core settings.
[[nodiscard]] ZRGameSettings::Audio AudioSettings() {
    const auto settings = Umbrella::GameSettingsAccess::PublishedCoreSettings();
    return settings ? settings->Audio() : ZRGameSettings::Audio();
}

}  // namespace

void SettingsPopUp::BindButton(Control control, engine::ui::Button& button) {
    using Handler = void (SettingsPopUp::*)();
    // Indexed by the value of Control, so the order must follow that enum: Control::Email is 3 and
    // picks OnEmailPressed. A new control needs its handler at the same position.
    static constexpr Handler HANDLERS[] = {
        &SettingsPopUp::OnSoundTogglePressed,        &SettingsPopUp::OnMusicTogglePressed,
        &SettingsPopUp::OnHapticTogglePressed,       &SettingsPopUp::OnEmailPressed,
        &SettingsPopUp::OnPrivacyPolicyPressed,      &SettingsPopUp::OnAdPreferencesPressed,
        &SettingsPopUp::OnTermsAndConditionsPressed, &SettingsPopUp::OnClosePressed,
    };
    Bind(button, [this, handler = HANDLERS[static_cast<int>(control)]] { (this->*handler)(); });
}

void SettingsPopUp::SetToggles(ZRCore::UI::UIAnimator* sound, ZRCore::UI::UIAnimator* music,
                               ZRCore::UI::UIAnimator* haptic, engine::GameObject* hapticGroup) {
    m_soundToggle = sound;
    m_musicToggle = music;
    m_hapticToggle = haptic;
    m_hapticToggleGroup = hapticGroup;
}

void SettingsPopUp::SetLinks(engine::GameObject* privacyPolicy, engine::GameObject* termsAndConditions,
                             engine::GameObject* adPreferences) {
    m_privacyPolicyButton = privacyPolicy;
    m_termsAndConditionsButton = termsAndConditions;
    m_adPreferencesButton = adPreferences;
}

void SettingsPopUp::Start() {
    ConfigureSwitches();
    ConfigureLinks();
    UISound::Play(&AudioSoundList::ButtonPositive);
}

void SettingsPopUp::ConfigureSwitches() {
    const ZRGameSettings::Audio audioSettings = AudioSettings();
    const auto* audio = Umbrella::Audio();
    // The core settings decide whether a switch is shown, the audio part only whether it stands
    // on; without that part an offered switch shows off.
    ShowSwitch(m_soundToggle, audioSettings.EnableSFX(), audio && audio->SFXEnabled());
    ShowSwitch(m_musicToggle, audioSettings.EnableMusic(), audio && audio->MusicEnabled());
    const auto* haptics = Umbrella::Haptics();
    const bool hapticsSupported = haptics && haptics->GetSupported();
    // Set before the check below, so a switch inside a group that has just been hidden plays no
    // state.
    if (m_hapticToggleGroup) m_hapticToggleGroup->SetActive(hapticsSupported);
    if (m_hapticToggle && m_hapticToggle->gameObject()->activeInHierarchy())
        PlayState(m_hapticToggle, haptics && haptics->GetEnabled() ? ANIM_ON : ANIM_OFF);
}

void SettingsPopUp::ConfigureLinks() {
    // Without a consent part the links have no texts, and the ad preferences are not offered.
    auto* gdpr = Umbrella::GDPR();
    ShowLink(m_privacyPolicyButton, true, gdpr ? gdpr->GetPrivacyButtonText() : std::string());
    const bool gdprApplies = gdpr && gdpr->DoesGDPRApply();
    ShowLink(m_adPreferencesButton, gdprApplies, gdprApplies ? gdpr->GetAdPreferencesButtonText() : std::string());
    // Asked of the static access and not of gdpr, so this link can be offered without a consent
    // part; its press then does nothing.
    ShowLink(m_termsAndConditionsButton, Umbrella::GDPRAccess::EnableTermsAndConditionsButton(),
             LocalisedText::Get(TERMS_AND_CONDITIONS));
}

void SettingsPopUp::OnSoundTogglePressed() {
    auto* audio = Umbrella::Audio();
    if (!audio) return;
    // The state is read back after the change, so slide and sound follow what the audio part now
    // holds. From on, once the change is taken, the switch plays SlideOff and the negative sound
    // is asked for.
    audio->SetSFXEnabled(!audio->SFXEnabled());
    SwitchFlipped(m_soundToggle, audio->SFXEnabled());
}

void SettingsPopUp::OnMusicTogglePressed() {
    auto* audio = Umbrella::Audio();
    if (!audio) return;
    audio->SetMusicEnabled(!audio->MusicEnabled());
    SwitchFlipped(m_musicToggle, audio->MusicEnabled());
}

void SettingsPopUp::OnHapticTogglePressed() {
    auto* haptics = Umbrella::Haptics();
    if (!haptics) return;
    haptics->SetEnabled(!haptics->GetEnabled());
    SwitchFlipped(m_hapticToggle, haptics->GetEnabled());
}

void SettingsPopUp::OnEmailPressed() {
    auto* core = Umbrella::Core();
    // Without a network no mail is opened: the player gets the core part's info pop-up, when that
    // part exists, and the negative sound.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (core) core->ShowPopUpInfo(nullptr, std::nullopt);
        UISound::Play(&AudioSoundList::ButtonNegative);
        return;
    }
    // A missing core part or install id gives empty text, so the mail is still opened.
    const std::string installId = core ? core->GetInstallID().value_or("") : std::string();
    // Recipient, subject and body come from localised texts by key; the game name is passed into
    // the subject and the install id into the body.
    FeedbackEmail::Open(LocalisedText::Get(EMAIL_RECIPIENT),
                        LocalisedText::Format(EMAIL_SUBJECT, LocalisedText::Get(TEXT_GAMENAME)),
                        LocalisedText::Format(EMAIL_BODY, installId));
    UISound::Play(&AudioSoundList::ButtonPositive);
}

void SettingsPopUp::OnPrivacyPolicyPressed() {
    if (auto* gdpr = Umbrella::GDPR()) gdpr->OnPrivacyButtonClicked();
}

void SettingsPopUp::OnAdPreferencesPressed() {
    if (auto* gdpr = Umbrella::GDPR()) gdpr->OnAdPreferencesButtonClicked();
}

void SettingsPopUp::OnTermsAndConditionsPressed() {
    if (auto* gdpr = Umbrella::GDPR()) gdpr->OnTermsAndConditionsButtonClicked();
}

void SettingsPopUp::OnClosePressed() {
    Close(true);
    UISound::Play(&AudioSoundList::ButtonNegative);
}

void SettingsPopUp::PlayState(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, std::string_view state) {
    if (toggle) toggle->PlayAnimation(state, nullptr, 0.0f, false, 0.0f, 0);
}

void SettingsPopUp::ShowSwitch(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, bool offered, bool on) {
    if (!toggle) return;
    toggle->gameObject()->SetActive(offered);
    // Sets the resting state, On or Off, without the slide that SwitchFlipped plays; a switch that
    // is not offered is only hidden.
    if (offered) PlayState(toggle, on ? ANIM_ON : ANIM_OFF);
}

void SettingsPopUp::ShowLink(const engine::Ref<engine::GameObject>& link, bool offered, const std::string& label) {
    if (!link) return;
    link->SetActive(offered);
    // A hidden link keeps its old label, so callers may pass empty text for it.
    if (!offered) return;
    if (auto* text = link->GetComponentInChildren<ZRLocalisation::Localisation::TextWrapper>()) text->SetText(label);
}

void SettingsPopUp::SwitchFlipped(const engine::Ref<ZRCore::UI::UIAnimator>& toggle, bool nowOn) {
    PlayState(toggle, nowOn ? ANIM_SLIDE_ON : ANIM_SLIDE_OFF);
    UISound::Play(nowOn ? &AudioSoundList::ButtonPositive : &AudioSoundList::ButtonNegative);
}

}  // namespace ZRUserInterface
