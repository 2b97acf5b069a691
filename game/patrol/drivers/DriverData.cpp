/*
 * Resolves the optional fields of a driver record: an authored value wins, an empty one falls back
 * to null or to a shared manager.
 */
#include "game/patrol/drivers/DriverData.h"

#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/NumberPlateManager.h"
#include "platform/engine/Resources.h"

engine::TemplateRef DriverData::GetCarModel() const {
    if (m_carOverrideName.empty()) return nullptr;
    return engine::Resources::Load<engine::Template>(std::string(CARS_PATH) + m_carOverrideName);
}

std::string DriverData::GetPlate() const {
    if (!numberPlate.empty()) return numberPlate;
    NumberPlateManager* pool = NumberPlateManager::Instance();
    return pool ? pool->GetPlate() : std::string();
}

engine::TemplateRef DriverData::GetCharacterModel() const {
    if (m_characterOverrideName.empty()) {
        // Not a plain read: each draw advances the manager, so two calls on one record can give
        // different characters. Call once and keep the result, as Driver does.
        CharacterManager* characters = CharacterManager::Instance();
        return characters ? characters->GetRandomChar() : nullptr;
    }
    return engine::Resources::Load<engine::Template>(std::string(CHARACTER_PATH) + m_characterOverrideName);
}
