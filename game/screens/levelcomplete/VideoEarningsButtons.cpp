/*
 * Reveals a collect button and one multiplier button on separate timers, then carries a press
 * through to the owner's callbacks. Config stores the offer and starts both timers;
 * OfferMultiplier picks double or triple from the saved ignore count. A press goes through Press,
 * which closes a collect directly and sends a multiplier through a reward video first. Close
 * updates the ignore count before it reports success, so an owner that starts a new offer from
 * that callback sees the new count.
 */
#include "game/screens/levelcomplete/VideoEarningsButtons.h"

#include <string>
#include <utility>

#include "game/audio/ProjectAudioChannels.h"
#include "game/facade/Zarrow.h"
#include "game/screens/ClickAction.h"
#include "game/screens/levelcomplete/SettingsDelay.h"
#include "generated/LocalisationKeys.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using Type = VideoEarningsButtons::ButtonTypePressed;

std::string Label(std::string_view key, std::int64_t amount) {
    return Zarrow::GetLocalisedText(std::string(key), amount);
}

// Stays silent when the audio service or its sound list is absent.
void PlayButtonSound() {
    const auto* audio = ZRCore::Umbrella::Audio();
    if (const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr)
        Zarrow::PlayOneShotSFX(&sounds->ButtonPositive, 1.0f,
                               static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_SFX), 1.0f);
}

}  // namespace

void VideoEarningsButtons::Button::Set(const ButtonConfig& config) {
    m_visual = config.visual;
    m_button = config.button;
    m_text = config.text;
}

void VideoEarningsButtons::Button::SetActive(bool active) const {
    if (m_visual) m_visual->SetActive(active);
}

void VideoEarningsButtons::Button::SetButtonText(std::string text) const {
    if (m_text) m_text->SetText(std::move(text));
}

void VideoEarningsButtons::Button::SetButtonInteractable(bool interactable) const {
    if (m_button) m_button->SetInteractable(interactable);
}

void VideoEarningsButtons::SetButtons(const ButtonConfig& collect, const ButtonConfig& doubleButton,
                                      const ButtonConfig& triple) {
    m_collectButton.Set(collect);
    m_doubleButton.Set(doubleButton);
    m_tripleButton.Set(triple);
    // A button missing from the template is simply not bound; the setters of its wrapper skip
    // missing parts too.
    if (collect.button) ClickAction::Bind(*collect.button, *this, &VideoEarningsButtons::OnCollectPressed);
    if (doubleButton.button) ClickAction::Bind(*doubleButton.button, *this, &VideoEarningsButtons::OnDoublePressed);
    if (triple.button) ClickAction::Bind(*triple.button, *this, &VideoEarningsButtons::OnTriplePressed);
}

void VideoEarningsButtons::Config(std::int64_t amount, const Settings& settings, ClickCallback onButtonClicked,
                                  SuccessCallback onVideoSuccess, bool forceTriple, Callback onAdFailed,
                                  float claimDelayOverrideSeconds) {
    m_amount = amount;
    m_settings = settings;
    m_onButtonClicked = std::move(onButtonClicked);
    m_videoSuccess = std::move(onVideoSuccess);
    m_onAdFailed = std::move(onAdFailed);
    // A new offer replaces the reveals of an earlier one, which would otherwise show its buttons early.
    StopCoroutine(m_multiplierDelay);
    StopCoroutine(m_collectButtonDelay);

    // Both multipliers stay hidden until the delay ends, because which of them is offered is
    // decided only then.
    m_doubleButton.SetActive(false);
    m_tripleButton.SetActive(false);
    m_multiplierDelay = StartCoroutine(
        RevealMultiplier(SettingsDelay::WholeSeconds(settings.doubleTripleButtonDelayTime), forceTriple));

    // The override is used as it is, fractions included, while the setting is cut to whole
    // seconds: an override of 1.5 waits 1.5 s, a setting of 1500 ms waits 1 s.
    const float collectDelay = claimDelayOverrideSeconds > 0.0f
                                   ? claimDelayOverrideSeconds
                                   : SettingsDelay::WholeSeconds(settings.collectButtonDelayTime);
    m_collectButton.SetActive(false);
    m_collectButtonDelay = StartCoroutine(RevealCollect(collectDelay));
    SetCollectLabel(amount);
}

void VideoEarningsButtons::SetCollectLabel(std::int64_t amount) const {
    m_collectButton.SetButtonText(Label(LocalisationKeys::Generic_CollectButton, amount));
}

// The arguments are taken by value because the routine outlives the Config call that started it.
engine::Routine VideoEarningsButtons::RevealMultiplier(float delay, bool forceTriple) {
    co_await engine::WaitForSecondsRealtime{delay};
    OfferMultiplier(forceTriple);
}

engine::Routine VideoEarningsButtons::RevealCollect(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    m_collectButton.SetActive(true);
}

void VideoEarningsButtons::OfferMultiplier(bool forceTriple) {
    // With a target of 3, saved counts 0 to 2 offer the double and 3 or more the triple.
    // forceTriple wins whatever the count.
    const bool triple = forceTriple || (m_settings && IgnoreCount() >= m_settings->ignoreDoubleTargetShowTriple);
    Zarrow::IncreaseRewardAdOfferedCount();
    const Button& offered = triple ? m_tripleButton : m_doubleButton;
    (triple ? m_doubleButton : m_tripleButton).SetActive(false);
    offered.SetActive(true);
    // The amount is read at the reveal, so an UpdateAmount during the delay still reaches this
    // label. It is the base amount for both kinds, not multiplied here.
    offered.SetButtonText(
        Label(triple ? LocalisationKeys::Generic_TripleButton : LocalisationKeys::Generic_DoubleButton, m_amount));
    offered.SetButtonInteractable(true);
    // Records what is on offer, not what was pressed; Close needs it when the player collects
    // while a triple is showing.
    m_videoRewardTryingToShow = triple ? Type::TRIPLE : Type::DOUBLE;
}

void VideoEarningsButtons::OnCollectPressed() { Press(Type::COLLECT); }

void VideoEarningsButtons::OnDoublePressed() { Press(Type::DOUBLE); }

void VideoEarningsButtons::OnTriplePressed() { Press(Type::TRIPLE); }

void VideoEarningsButtons::Press(ButtonTypePressed type) {
    // Checked before anything else, so that offline no callback, sound or count change happens. A
    // collect needs no video and passes.
    if (type != Type::COLLECT && Zarrow::IsInAirplaneMode()) {
        Zarrow::ShowPopUpInfo({});
        return;
    }
    if (m_onButtonClicked) m_onButtonClicked(type);
    PlayButtonSound();
    // Must be set before Close or ShowVideo, since Close reads it to adjust the count and to
    // report the multiplier, and a video may answer within the call.
    m_rewardPressed = type;
    switch (type) {
        case Type::COLLECT:
            Close();
            break;
        case Type::DOUBLE:
            ShowVideo(m_settings ? m_settings->adLocationDouble : std::string());
            break;
        case Type::TRIPLE:
            // At the press, before a video that may answer at once.
            SetIgnoreCount(0);
            ShowVideo(m_settings ? m_settings->adLocationTriple : std::string());
            break;
    }
}

void VideoEarningsButtons::ShowVideo(const std::string& location) {
    // The video may end after the buttons have gone; its answer then reaches nobody.
    const engine::Ref<VideoEarningsButtons> self(this);
    // Only a finished video leads to Close. A failed one tells the owner and leaves the ignore
    // count as the press left it.
    Zarrow::ShowRewardAd(
        location,
        [self] {
            if (self) self->Close();
        },
        [self] {
            if (self && self->m_onAdFailed) self->m_onAdFailed();
        });
}

void VideoEarningsButtons::Close() {
    if (m_settings) {
        // A collect passes over the multiplier, and so does a watched triple.
        if (m_rewardPressed != Type::DOUBLE) SetIgnoreCount(IgnoreCount() + 1);
        // Depends on the offer, not the press. A triple offered at count 3 and passed over by a
        // collect goes to 4, then to 0 with this setting, or stays at 4 so that the triple comes
        // again. A watched triple was set to 0 at its press, so it ends at 1, or at 0 with the
        // setting.
        if (m_videoRewardTryingToShow == Type::TRIPLE && m_settings->resetDoubleIgnoreCount) SetIgnoreCount(0);
    }
    // The enum value doubles as the multiplier, so a watched double reports (DOUBLE, 2). The owner
    // does the paying.
    if (m_videoSuccess) m_videoSuccess(m_rewardPressed, static_cast<int>(m_rewardPressed));
}

int VideoEarningsButtons::IgnoreCount() const {
    // Kept per earnings type, so passing over doubles for one kind does not bring the triple
    // closer for another. Before the first Config it counts as 0.
    return m_settings ? BucketGameplaySubmodule::GetDoubleButtonIgnoreCount(m_settings->earningsType, 0) : 0;
}

void VideoEarningsButtons::SetIgnoreCount(int count) const {
    if (m_settings) BucketGameplaySubmodule::SetDoubleButtonIgnoreCount(m_settings->earningsType, count);
}
