#pragma once

#include <string>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/records/Reflection.h"
#include "platform/engine/records/ResourceRef.h"

// A driver character as authored under "Characters/": who the person is and who they claim to be
// when they lie on their licence. Each one becomes the character template of the same path.
struct CharacterData {
    std::string name;  // the asset's name, the character's id
    std::string characterName;
    std::string incorrectName;
    int age = 0;
    int incorrectAge = 0;
    engine::ResourceRef<engine::Sprite> mugShot;

    ZR_FIELDS(name, characterName, incorrectName, age, incorrectAge, mugShot)
};
