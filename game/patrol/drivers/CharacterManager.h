#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Template.h"
#include "sdk/base/Utils/MonoSingleton.h"

// Hands out driver characters in turn over a list of character names, shuffled once.
class CharacterManager : public ZRCore::Utils::MonoSingleton<CharacterManager> {
public:
    static constexpr std::string_view CHARACTER_PATH = "Characters/";

    // The next character template of the shuffled order, starting with the second name and
    // wrapping; null, logged, while the list is empty.
    [[nodiscard]] engine::TemplateRef GetRandomChar();
    // Replaces the name list as it stands, unshuffled.
    void SetCharacterIDs(std::vector<std::string> characters);

protected:
    void Init() override;

private:
    std::vector<std::string> m_characters;
    int m_count = 0;
};
