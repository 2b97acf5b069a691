#pragma once
// The city map over the real game flow (GameFlowFixture): the map scene with a grid of roads of
// the test's own (7 x 7 cells of 8 units from -28 to 28, the odd-odd cells being blocks), short
// element animations, the backend's city-map and earnings settings of the test, and a bank that
// records each payment. OpenMap launches into the patrol and loads the map.

#include <string>

#include "game/modes/citymap/CityMapMinigame.h"
#include "game/modes/citymap/CityMapScene.h"
#include "game/modes/citymap/CityMapSettings.h"
#include "game/modes/citymap/CityNavMesh.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/game/screens/levelcomplete/LevelCompleteFixture.h"

namespace zrtest {

class CityMapFixture : public GameFlowFixture {
protected:
    // Seconds the wall of a territory takes to unlock, and a coin's pickup.
    static constexpr float WALL_TIME = 0.4f;
    static constexpr float PICKUP_TIME = 0.2f;

    void SetUp() override {
        GameFlowFixture::SetUp();
        CityMapScene::Register();
        m_assets.Write(std::string(CityNavMesh::PATH) + ".json", GridNavMesh());
        m_assets.Write(std::string(CityMapSettings::PATH) + ".json",
                       R"({"navMeshSize": {"x": 56, "y": 56}, "navMeshOffset": {"x": 0, "y": 0}})");
        m_assets.Write(std::string(CityMapScene::CRIME_ANIMATOR) + ".json",
                       R"({"name": "CrimeIcon", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                           {"name": "CrimIcon_Intro", "length": 0.2}, {"name": "CrimeIcon_Outro", "length": 0.2}]})");
        m_assets.Write(std::string(CityMapScene::MONEY_ANIMATOR) + ".json",
                       R"({"name": "Money", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                           {"name": "Money_Pickup", "length": 0.2}]})");
        m_assets.Write(std::string(CityMapScene::ZONE_ANIMATOR) + ".json",
                       R"({"name": "ZoneWall", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true},
                           {"name": "ZoneWall_Unlock", "length": 0.4}]})");
        MapSettings("{}");
    }

    // The backend's city-map block and earnings (base 100, modifier 10 unless given).
    void MapSettings(const std::string& cityMap,
                     const std::string& earnings = R"({"baseEarnings": 100, "earningsModifier": 10})") const {
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json",
                       R"({"halvornGameSettings": {"themeSettings": {"themeData": [{"clientID": "City", "unlockOnLevel": 0}],
                           "changeThemeEveryXLevels": 3}, "policeStorySettings": {"policeStoryEveryXLevels": 0},
                           "cityMapSettings": )" +
                           cityMap + R"(, "earningsSettings": )" + earnings + "}}");
    }

    // Launches into the patrol at the level index and opens the map; null when it did not register.
    CityMapMinigame* OpenMap(int levelIndex = 0) {
        StartFlow();
        if (!RunUntilRegistered(MinigameType::PATROL)) return nullptr;
        Progress().OverrideLevel(levelIndex);
        m_levels->LoadMinigame(MinigameType::CITY_MAP);
        if (!RunUntilRegistered(MinigameType::CITY_MAP)) return nullptr;
        return dynamic_cast<CityMapMinigame*>(m_levels->GetCurrentMiniGame());
    }

    ZRGameCore::Bank::BaseBank* MakeBank() override { return &m_bank; }

    static std::string GridNavMesh() {
        std::string polygons;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                if (i % 2 == 1 && j % 2 == 1) continue;
                const int x = -28 + i * 8;
                const int z = -28 + j * 8;
                const auto v = [](int vx, int vz) {
                    return R"({"x": )" + std::to_string(vx) + R"(, "y": 0, "z": )" + std::to_string(vz) + "}";
                };
                if (!polygons.empty()) polygons += ", ";
                polygons += R"({"vertices": [)" + v(x, z) + ", " + v(x + 8, z) + ", " + v(x + 8, z + 8) + ", " +
                            v(x, z + 8) + "]}";
            }
        return R"({"name": "Grid", "polygons": [)" + polygons + "]}";
    }

    RecordingBank m_bank;
};

}  // namespace zrtest
