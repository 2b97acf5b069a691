/*
 * Shows one unlocked tool and hands control back to the caller that opened the pop-up. Open
 * creates it and passes the tool and the completion to Config, which fills the display and starts
 * the wait for the no-thanks button. Both exits, a finished video and the no-thanks button, meet
 * in Complete, which runs the stored completion and closes. The parts and buttons have to be set
 * before Config runs, because it writes to the parts straight away.
 */
#include "game/screens/popups/NewToolUnlockedPopUp.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/AudioPlayer.h"
#include "game/facade/AdLocations.h"
#include "game/facade/Zarrow.h"
#include "game/screens/popups/ToolImagePlayback.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "sdk/services/Localisation/UITextWrapper.h"

using Sounds = AudioPlayer::Sounds;

void NewToolUnlockedPopUp::SetParts(const Parts& parts) {
    m_icon = parts.icon;
    m_toolText = parts.toolText;
    m_descriptionText = parts.descriptionText;
    m_playback = parts.playback;
}

void NewToolUnlockedPopUp::SetRewardButton(engine::ui::Button& reward) {
    Bind(reward, [this] { GetRewardPressed(); });
}

void NewToolUnlockedPopUp::SetNoThanksButton(engine::ui::Button& noThanks) {
    m_noThanksButton = noThanks.gameObject();
    Bind(noThanks, [this] { NoThanksPressed(); });
}

bool NewToolUnlockedPopUp::Open(const engine::ResourcePtr<ToolScriptable>& unlockedTool,
                                std::function<void()> onComplete) {
    // When no pop-up opens, onComplete is neither run nor kept, so a caller that gets false has to
    // continue its flow itself.
    auto* popUp = ShowPopup<NewToolUnlockedPopUp>(PATH, {}, false);
    if (popUp) popUp->Config(unlockedTool, std::move(onComplete));
    return popUp != nullptr;
}

void NewToolUnlockedPopUp::Config(engine::ResourcePtr<ToolScriptable> unlockedTool, std::function<void()> onComplete) {
    m_unlockedTool = std::move(unlockedTool);
    m_onComplete = std::move(onComplete);
    // The completion, the wait and the sound come before the null check, so a pop-up without a
    // tool can still be left through its buttons.
    StartCoroutine(ShowNoThanksAfterWait());
    AudioPlayer::Play(Sounds::MENU_UNLOCK_NEW_ACTION);
    if (!m_unlockedTool) return;
    if (m_icon) m_icon->SetSprite(m_unlockedTool->icon.Get());
    if (m_toolText) m_toolText->SetText(Zarrow::GetLocalisedText(m_unlockedTool->unlockText));
    if (m_descriptionText) m_descriptionText->SetText(Zarrow::GetLocalisedText(m_unlockedTool->descriptionKey));
    if (auto* playback = m_playback.Get()) {
        std::vector<std::shared_ptr<engine::Sprite>> frames;
        for (const auto& frame : m_unlockedTool->animation) frames.push_back(frame.Get());
        playback->SetSprites(std::move(frames));
    }
}

engine::Routine NewToolUnlockedPopUp::ShowNoThanksAfterWait() {
    co_await engine::WaitForSeconds{NO_THANKS_WAIT};
    if (auto* noThanks = m_noThanksButton.Get()) noThanks->SetActive(true);
}

void NewToolUnlockedPopUp::GetRewardPressed() {
    // The video may end after the pop-up is gone, so the callback holds it weakly and does nothing
    // in that case.
    const engine::Ref<NewToolUnlockedPopUp> self(this);
    Zarrow::ShowRewardAd(
        std::string(AdLocations::REWARD_TOOL_UNLOCK),
        [self] {
            if (!self) return;
            AudioPlayer::Play(Sounds::MENU_CORRECT_CHOICE);
            self->Complete();
        },
        nullptr);
}

void NewToolUnlockedPopUp::NoThanksPressed() {
    AudioPlayer::Play(Sounds::MENU_INCORRECT_CHOICE);
    Complete();
}

void NewToolUnlockedPopUp::Complete() {
    // The member is emptied before the call, so a second pass through here, even from inside the
    // completion, finds nothing left to run.
    if (auto onComplete = std::exchange(m_onComplete, {})) onComplete();
    Close(true);
}
