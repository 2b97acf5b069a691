/*
 * Awake and SetText both pass through LookupText, which skips a key it has already handled, writes
 * the translation to the component and then tells the delegate.
 */
#include "game/localisation/UITextLookup.h"

#include <utility>

#include "game/facade/Zarrow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Text.h"

void UITextLookup::Awake() { LookupText(); }

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText() {
    // Both keys start empty, so while no key is set the object keeps the text it already has.
    if (m_stringKey == m_prevStringKey) return;
    // The localisation always answers: a missing key reads "-KEY NOT FOUND-".
    SetLocalisedText(Zarrow::GetLocalisedText(m_stringKey));
    if (m_delegate) m_delegate->OnTextLocalised();
    m_prevStringKey = m_stringKey;
}

void UITextLookup::SetLocalisedText(const std::string& value) {
    if (auto* text = GetComponent<engine::ui::Text>()) {
        text->SetText(value);
    } else if (auto* textMesh = GetComponent<engine::TextMesh>()) {
        textMesh->SetText(value);
    }
}
