#include "kit/Widgets/TextWriter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "sdk/services/UserInterface/UISound.h"

namespace ZRGameplay {

namespace {

// The bytes of the UTF-8 character that begins with `lead`; a stray byte counts alone.
std::size_t CharacterLength(unsigned char lead) noexcept {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    return 1;
}

// Where the step that begins at `start` ends: with rich text, after the closing tag when a
// one-letter tag opens there and is closed further on; else after the character.
std::size_t StepEnd(const std::string& message, std::size_t start, bool richText) noexcept {
    const std::size_t length = message.size();
    if (richText && message[start] == '<' && start + 2 < length && message[start + 2] == '>') {
        const char tag = message[start + 1];
        for (std::size_t k = start + 2; k + 3 < length; ++k)
            if (message[k] == '<' && message[k + 1] == '/' && message[k + 2] == tag) return k + 4;
    }
    return std::min(length, start + CharacterLength(static_cast<unsigned char>(message[start])));
}

}  // namespace

void TextWriter::Awake() {
    if (!m_textComp) m_textComp = GetComponent<engine::ui::Text>();
    if (m_textComp) m_textComp->SetText("");
}

void TextWriter::SetText(std::string text, float typeSpeed, Callback callback) {
    if (!m_textComp) {
        ZRCore::Debugging::Debugger::Error("TextWriter has no text to write into", this);
        return;
    }
    StopAllCoroutines();
    m_textComp->SetText("");
    m_message = std::move(text);
    m_typeSpeed = typeSpeed;
    StartCoroutine(TypeMessage(std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllCoroutines();
    if (m_textComp) m_textComp->SetText(m_message);
}

void TextWriter::ClearMessage() {
    if (m_textComp) m_textComp->SetText("");
}

engine::Routine TextWriter::TypeMessage(Callback callback) {
    for (std::size_t start = 0; start < m_message.size();) {
        const std::size_t end = StepEnd(m_message, start, m_textComp->supportRichText());
        m_textComp->SetText(m_textComp->text() + m_message.substr(start, end - start));
        start = end;
        if (m_sound) ZRUserInterface::UISound::Play(&ZRAudio::AudioSoundList::Talk);
        m_sound = !m_sound;
        co_await engine::WaitForSeconds{m_typeSpeed};
    }
    if (callback) callback();
}

}  // namespace ZRGameplay
