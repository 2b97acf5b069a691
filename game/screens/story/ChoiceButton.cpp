/*
 * Carries one story decision from set-up to press. SetupButton stores the label and the state, and
 * Button_Pressed gives feedback for that state, reports it, and sends it on as the decision event
 * from the interstitial's callback. ChoicePanel listens for that event to hide the buttons.
 */
#include "game/screens/story/ChoiceButton.h"

#include "game/audio/ProjectAudioChannels.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"

namespace {

using State = Stage::StagePassStates;

constexpr int CHANNEL = static_cast<int>(ProjectAudioChannels::Channels::CHANNEL_SFX);

// States other than these three stay silent, as does a missing audio service or sound list.
void PlayChoiceSound(State state) {
    const auto* audio = ZRCore::Umbrella::Audio();
    const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (!sounds) return;
    if (state == State::NEXT_STAGE || state == State::TASER)
        Zarrow::PlayOneShotSFX(&sounds->correctChoiceStory, 1.0f, CHANNEL, 1.0f);
    else if (state == State::FAIL)
        Zarrow::PlayOneShotSFX(&sounds->incorrectChoiceStory, 1.0f, CHANNEL, 1.0f);
}

}  // namespace

void ChoiceButton::SetupButton(const std::string& displayText, State onPressState) {
    if (auto* text = m_text.Get()) text->SetText(displayText);
    m_passState = onPressState;
}

std::string ChoiceButton::label() const {
    const auto* text = m_text.Get();
    return text ? text->GetText() : std::string();
}

void ChoiceButton::Button_Pressed() {
    const State state = m_passState;
    // A fail gives 15 medium pulses, every other state 8 light ones, all spaced by 0.1.
    if (state == State::FAIL)
        Zarrow::TriggerHapticsBurst(FAIL_HAPTICS, HAPTICS_SPACING, Zarrow::HapticType::MEDIUM, false, {});
    else
        Zarrow::TriggerHapticsBurst(PASS_HAPTICS, HAPTICS_SPACING, Zarrow::HapticType::LIGHT, false, {});
    PlayChoiceSound(state);
    GameplayEvents::SendPoliceStoryDecisionAnalytics(state);
    // The state is captured by value, so the callback needs nothing from the button, which may be
    // gone by then.
    Zarrow::ShowInterstitialAd(std::string(AdLocations::INTERSTITIAL_POLICE_STORY_BUTTON_PRESS),
                               [state] { GameplayEvents::SendDecisionInputEvent(state); });
}
