#pragma once
// The visual themes the player unlocks by level and that rotate every few levels, and the
// lighting mood of each level (day, sunset, night in turn). Holds the active theme, lane set and
// lighting; the loop, the levels on the current theme and the lighting index are read at each
// level start and stored at each level completion, so a level played again never counts twice.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/themes/data/LightingScriptable.h"
#include "game/themes/data/LightingType.h"
#include "game/themes/data/ThemeData.h"
#include "game/themes/data/ThemeLaneData.h"
#include "platform/engine/MediaAssets.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/settings/HalvornGameSettings.h"

class ThemeManager : public ZRCore::Utils::MonoSingleton<ThemeManager> {
public:
    using LightingType = ::LightingType;
    static constexpr const char* FOLDER = "Themes/";

    struct ThemeIcons {
        std::string clientID;
        std::shared_ptr<engine::Sprite> icon;
    };

    // Scene settings.
    void SetThemeIcons(std::vector<ThemeIcons> icons) { m_themeIcons = std::move(icons); }
    void SetVipLighting(std::shared_ptr<LightingScriptable> lighting) { m_vipLighting = std::move(lighting); }
    void SetCityMapLighting(std::shared_ptr<LightingScriptable> lighting) { m_cityMapLighting = std::move(lighting); }

    // Puts the themes that unlock at the current level at the front of the loop; true when one did.
    bool UnlockThemes();
    // Counts the level on the current theme, rotates the loop when its turn is over, loads the
    // first theme of the loop and picks its lighting.
    void SetupTheme(bool hasJustUnlockedTheme);
    void StoreThemeProgress();
    // The active lighting becomes the current story level's own, the VIP mode's or the city map's.
    void SetupPoliceStoryLighting();
    void SetupVIPLighting() { m_activeLightingData = m_vipLighting; }
    void SetupCityMapLighting() { m_activeLightingData = m_cityMapLighting; }

    // The unlock level of the first entry with that id; -1 when none.
    [[nodiscard]] static int GetUnlockLevel(const std::string& clientID, const ZRVorna::ThemeSettings& settings);
    // A new list with text at index (0 to the list's size) and the old entries in order around it.
    [[nodiscard]] static std::vector<std::string> AddStringAtIndex(const std::vector<std::string>& list,
                                                                   const std::string& text, int index);
    // Null for an id that is not a plain resource name or has no theme asset.
    [[nodiscard]] static std::shared_ptr<ThemeData> GetThemeData(const std::string& clientID);
    // The theme unlocking first at or after the current level; empty when none.
    [[nodiscard]] static std::string GetNextTheme(const ZRVorna::ThemeSettings& settings);
    // The theme unlocked last before the current level; none when none.
    [[nodiscard]] static std::optional<std::string> GetPreviousTheme(const ZRVorna::ThemeSettings& settings);
    // How far the current level is from the previous theme's unlock to the next one's, in [0, 1].
    [[nodiscard]] static float GetThemeProgress();
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetNextThemeIcon() const;
    // The road chunk templates of the active theme for that lane count, the loaded set itself (the
    // road shuffles it in place); null when the theme has none.
    [[nodiscard]] std::vector<engine::ResourceRef<engine::Template>>* GetRoadChunks(ThemeData::Lanes amountOfLanes);

    void SetForcedTheme(std::string theme) { m_forcedTheme = std::move(theme); }
    [[nodiscard]] const std::shared_ptr<ThemeData>& activeThemeData() const noexcept { return m_activeThemeData; }
    [[nodiscard]] const std::shared_ptr<LightingScriptable>& activeLightingData() const noexcept {
        return m_activeLightingData;
    }
    // The lighting the level is lit by: a story level's own, otherwise the active lighting.
    [[nodiscard]] std::shared_ptr<LightingScriptable> LightingInUse() const;

private:
    void LoadFirstThemeOfLoop();
    // The first lighting of the active theme of the wanted type, trying the types after it in turn.
    [[nodiscard]] std::shared_ptr<LightingScriptable> FindLighting(LightingType wanted) const;

    std::vector<ThemeIcons> m_themeIcons;
    std::string m_forcedTheme;
    std::shared_ptr<LightingScriptable> m_vipLighting;
    std::shared_ptr<LightingScriptable> m_cityMapLighting;
    std::shared_ptr<ThemeData> m_activeThemeData;
    std::shared_ptr<ThemeLaneData> m_activeLaneData;
    std::shared_ptr<LightingScriptable> m_activeLightingData;
    std::vector<std::string> m_themeLoop;
    int m_levelsOnTheme = 0;
    int m_lightingIndex = 0;
    std::string m_lastLoadedRoads;
};
