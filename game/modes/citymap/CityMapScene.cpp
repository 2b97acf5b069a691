#include "game/modes/citymap/CityMapScene.h"

#include <optional>

#include "game/levels/LevelManager.h"
#include "game/modes/ShellScene.h"

void CityMapScene::Register() {
    ShellScene::Register(LevelManager::CITY_MAP, {.type = MinigameType::CITY_MAP, .screen = std::nullopt});
}
