/*
 * Walks a list of names as a ring and loads the template behind each one. The shuffle in Init
 * works on the list held at that moment, so names set later keep their given order.
 */
#include "game/patrol/drivers/CharacterManager.h"

#include <utility>

#include "game/extensions/ListExtensions.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"

void CharacterManager::Init() { ListExtensions::Shuffle(m_characters); }

engine::TemplateRef CharacterManager::GetRandomChar() {
    if (m_characters.empty()) {
        ZRCore::Debugging::Debugger::Error("The character manager has no characters to hand out");
        return nullptr;
    }
    // Steps before reading: three names and a count of 0 give indexes 1, 2, 0. The empty check
    // above also keeps this modulo from dividing by zero.
    m_count = (m_count + 1) % static_cast<int>(m_characters.size());
    return engine::Resources::Load<engine::Template>(std::string(CHARACTER_PATH) +
                                                     m_characters[static_cast<std::size_t>(m_count)]);
}

void CharacterManager::SetCharacterIDs(std::vector<std::string> characters) {
    m_characters = std::move(characters);
    // A shorter list would leave the count past its end.
    if (m_count >= static_cast<int>(m_characters.size())) m_count = 0;
}
