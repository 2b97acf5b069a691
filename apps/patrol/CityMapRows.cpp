#include "CityMapRows.h"

#include <string_view>

#include "PlayRows.h"

using play_rows::Named;
using play_rows::PressOn;

namespace {

// The tutorial's overlay over the map, and the two screens the map shows under.
constexpr std::string_view TUTORIAL = "MapFTUE";
constexpr std::string_view MAP_START_SCREEN = "StartScreenVariant";
constexpr std::string_view MAP_SCREEN = "CityMapScreen";

// The map's start screen begins the level with its tap: the map has nothing else the bot plays.
PlayRow StartTheLevelFromTheMap() {
    PlayRow row = PressOn("city map: start the level", MinigameType::CITY_MAP, MAP_START_SCREEN,
                          Named("TapToStartButton"), 1.0f);
    row.startsLevel = true;
    return row;
}

}  // namespace

std::vector<PlayRow> CityMapRows() {
    return {
        PressOn("city map: collect the coin the tutorial shows", MinigameType::CITY_MAP, TUTORIAL,
                Named("CollectButton"), 1.0f),
        StartTheLevelFromTheMap(),
        PressOn("city map: back to the patrol", MinigameType::CITY_MAP, MAP_SCREEN, Named("ExitButton"), 1.0f),
    };
}
