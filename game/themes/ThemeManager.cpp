/*
 * Chooses the theme and lighting for a level from saved progress and the backend's theme list.
 * UnlockThemes reads the theme loop and level count and puts newly unlocked themes in front;
 * SetupTheme then advances the count, rotates the loop when due, loads the front theme and picks a
 * lighting; StoreThemeProgress writes the result back. The members carry this state from call to
 * call, so the order matters. Story levels bring their own lighting, and road chunks are loaded on
 * request and kept until other roads are needed.
 */
#include "game/themes/ThemeManager.h"

#include <algorithm>
#include <cstddef>

#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PoliceStoryLevelData.h"
#include "game/levels/ResourceName.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"

namespace {

using ZRVorna::ThemeSettings;

// The backend theme list, empty without backend settings.
ThemeSettings CurrentThemeSettings() {
    if (const auto* access = ZRCore::Umbrella::VornaGameSettings())
        if (const auto settings = access->GetVornaGameSettings()) return settings->halvornGameSettings.themeSettings;
    return {};
}

// Steps to the next type and wraps to DAY at COUNT. An index of -1 gives the type with value 0.
LightingType NextLighting(int index) {
    const int next = index + 1;
    return next >= static_cast<int>(LightingType::COUNT) ? LightingType::DAY : static_cast<LightingType>(next);
}

// Includes the wanted type itself, so FindLighting tries that one and the two after it.
constexpr int LIGHTING_TRIES = 3;

// Null when the current level is a patrol level or there is no level manager.
const PoliceStoryLevelData* CurrentStoryLevel() {
    return LevelManager::Exist() ? dynamic_cast<const PoliceStoryLevelData*>(LevelManager::Instance()->GetLevelData().get())
                                 : nullptr;
}

}  // namespace

bool ThemeManager::UnlockThemes() {
    m_themeLoop = BucketGameplay::GetUnlockedThemes({});
    // From -1, the first SetupTheme brings the count to 0, the same value it has on the first
    // level after a rotation.
    m_levelsOnTheme = BucketGameplay::GetCompletedLevelsOnTheme(-1);
    const ThemeSettings settings = CurrentThemeSettings();
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    bool unlocked = false;
    // Walks backwards because each match goes to the front: if A and B unlock at the same level
    // and are listed in that order, B is inserted first and A before it, giving A, B and then the
    // old loop.
    for (auto entry = settings.themeData.rbegin(); entry != settings.themeData.rend(); ++entry) {
        // Only an exact match unlocks; a theme whose level has already passed is not added here.
        if (level != GetUnlockLevel(entry->clientID, settings)) continue;
        // The new loop and count stay in the members until StoreThemeProgress hands them to the
        // save bucket.
        m_themeLoop = AddStringAtIndex(m_themeLoop, entry->clientID, 0);
        m_levelsOnTheme = 0;
        unlocked = true;
    }
    Zarrow::Save();
    return unlocked;
}

void ThemeManager::SetupTheme(bool hasJustUnlockedTheme) {
    // Counts on every call, so call this once per level. With a limit of 3, counts 1 and 2 keep
    // the theme; reaching 3 resets the count to 0 and turns the loop A, B, C into B, C, A.
    if (++m_levelsOnTheme >= CurrentThemeSettings().changeThemeEveryXLevels) {
        m_levelsOnTheme = 0;
        if (!m_themeLoop.empty()) std::rotate(m_themeLoop.begin(), m_themeLoop.begin() + 1, m_themeLoop.end());
    }
    LoadFirstThemeOfLoop();

    m_lightingIndex = BucketGameplay::GetCurrentLighting(-1);
    LightingType wanted;
    if (hasJustUnlockedTheme && m_activeThemeData) {
        // m_lightingIndex keeps its saved value here, so the cycle goes on from there afterwards:
        // with 1 saved, the unlock level uses the starting lighting and the next one asks for 2.
        wanted = m_activeThemeData->startingLighting;
    } else {
        wanted = NextLighting(m_lightingIndex);
        m_lightingIndex = static_cast<int>(wanted);
    }
    // Kept so that a failed search leaves the old lighting in use instead of none.
    const auto previous = m_activeLightingData;
    m_activeLightingData = FindLighting(wanted);
    if (!m_activeLightingData) {
        ZRCore::Debugging::Debugger::Error("Can not find lighting data");
        m_activeLightingData = previous;
    }
    // Sent last, so listeners that query the manager find both the new theme and its lighting. The
    // theme is null when none could be loaded.
    GameplayEvents::SendThemeSelected(m_activeThemeData.get());
}

void ThemeManager::StoreThemeProgress() {
    BucketGameplay::SetUnlockedThemes(m_themeLoop);
    BucketGameplay::SetCompletedLevelsOnTheme(m_levelsOnTheme);
    BucketGameplay::SetCurrentLighting(m_lightingIndex);
    Zarrow::Save();
}

void ThemeManager::SetupPoliceStoryLighting() {
    const auto* story = CurrentStoryLevel();
    // On a level that is not a story level this clears the active lighting.
    m_activeLightingData = story ? story->lightingData.Get() : nullptr;
}

std::shared_ptr<LightingScriptable> ThemeManager::LightingInUse() const {
    // Reads the level directly, so it does not depend on SetupPoliceStoryLighting having run. A
    // story level without lighting gives null, not the active lighting.
    if (const auto* story = CurrentStoryLevel()) return story->lightingData.Get();
    return m_activeLightingData;
}

int ThemeManager::GetUnlockLevel(const std::string& clientID, const ThemeSettings& settings) {
    for (const auto& entry : settings.themeData)
        if (entry.clientID == clientID) return entry.unlockOnLevel;
    // An unknown id gives -1, which GetThemeProgress uses as the start of the span before the
    // first unlock.
    return -1;
}

std::vector<std::string> ThemeManager::AddStringAtIndex(const std::vector<std::string>& list, const std::string& text,
                                                        int index) {
    std::vector<std::string> result = list;
    // Out-of-range positions are clamped: in a list of two, 5 appends and -1 inserts at the front.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), text);
    return result;
}

std::shared_ptr<ThemeData> ThemeManager::GetThemeData(const std::string& clientID) {
    // The id becomes part of a resource path, so anything but a plain name is refused before
    // loading.
    if (!IsPlainResourceName(clientID)) {
        ZRCore::Debugging::Debugger::Error("Theme id '" + clientID + "' is not a plain name; no theme is loaded.");
        return nullptr;
    }
    return engine::Resources::Load<ThemeData>(FOLDER + clientID);
}

// Picks the lowest unlock level at or above the current one; on a tie the earlier entry wins. With
// unlocks at 5, 10 and 20, level 10 still has 10 as its next and 5 as its previous.
std::string ThemeManager::GetNextTheme(const ThemeSettings& settings) {
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    const ZRVorna::ThemeSettingsServerData* next = nullptr;
    for (const auto& entry : settings.themeData)
        if (entry.unlockOnLevel >= level && (!next || entry.unlockOnLevel < next->unlockOnLevel)) next = &entry;
    return next ? next->clientID : std::string();
}

std::optional<std::string> ThemeManager::GetPreviousTheme(const ThemeSettings& settings) {
    const int level = ZRCore::Umbrella::GameCoreAccess::CurrentLevel();
    const ZRVorna::ThemeSettingsServerData* previous = nullptr;
    for (const auto& entry : settings.themeData)
        if (entry.unlockOnLevel < level && (!previous || entry.unlockOnLevel > previous->unlockOnLevel))
            previous = &entry;
    return previous ? std::optional<std::string>(previous->clientID) : std::nullopt;
}

float ThemeManager::GetThemeProgress() {
    const ThemeSettings settings = CurrentThemeSettings();
    const int previous = GetUnlockLevel(GetPreviousTheme(settings).value_or(std::string()), settings);
    const int next = GetUnlockLevel(GetNextTheme(settings), settings);
    // Without a theme ahead (or behind) the span is empty or negative; the bar then reads 0 rather
    // than a ratio outside the bar or a division by zero.
    if (next <= previous) return 0.0f;
    // With unlocks at 5 and 10, level 8 gives 3/5 = 0.6 and level 10 gives 1. Before a first
    // unlock at 5, previous is -1, so level 2 gives 3/6 = 0.5.
    return std::clamp(static_cast<float>(ZRCore::Umbrella::GameCoreAccess::CurrentLevel() - previous) / static_cast<float>(next - previous), 0.0f, 1.0f);
}

std::shared_ptr<engine::Sprite> ThemeManager::GetNextThemeIcon() const {
    const std::string next = GetNextTheme(CurrentThemeSettings());
    for (const ThemeIcons& icon : m_themeIcons)
        if (icon.clientID == next) return icon.icon;
    return nullptr;
}

// The result points into m_activeLaneData, so don't hold it across a call that may load other
// roads. It is null without a theme, without an entry for the lane count, or when loading fails.
std::vector<engine::ResourceRef<engine::Template>>* ThemeManager::GetRoadChunks(ThemeData::Lanes amountOfLanes) {
    if (!m_activeThemeData) return nullptr;
    const auto& chunks = m_activeThemeData->laneChunks;
    const auto entry = std::find_if(chunks.begin(), chunks.end(),
                                    [amountOfLanes](const ThemeData::LaneChunks& c) { return c.lanes == amountOfLanes; });
    if (entry == chunks.end()) return nullptr;
    // A failed load leaves m_activeLaneData null, so the next call tries the same roads again.
    if (!m_activeLaneData || entry->roads != m_lastLoadedRoads) {
        // Lets go of the old lane data before loading, so this manager never holds two sets at
        // once.
        m_activeLaneData.reset();
        m_lastLoadedRoads = entry->roads;
        m_activeLaneData = engine::Resources::Load<ThemeLaneData>(FOLDER + entry->roads);
    }
    return m_activeLaneData ? &m_activeLaneData->roads : nullptr;
}

void ThemeManager::LoadFirstThemeOfLoop() {
    if (m_themeLoop.empty()) {
        ZRCore::Debugging::Debugger::Error("No theme is unlocked; the theme stays as it is.");
        return;
    }
    const std::string& first = m_themeLoop.front();
    if (m_activeThemeData && m_activeThemeData->clientID == first) return;
    // A failed load replaces the old theme with null; FindLighting then finds nothing and
    // SetupTheme keeps the previous lighting.
    m_activeThemeData = GetThemeData(first);
}

std::shared_ptr<LightingScriptable> ThemeManager::FindLighting(LightingType wanted) const {
    if (!m_activeThemeData) return nullptr;
    for (int attempt = 0; attempt < LIGHTING_TRIES; ++attempt) {
        for (const auto& reference : m_activeThemeData->lightingData)
            if (const auto lighting = reference.Get(); lighting && lighting->lightingType == wanted) return lighting;
        // No entry has the wanted type, so the search moves on to the next one. The lighting
        // returned can therefore differ from the type asked for.
        wanted = NextLighting(static_cast<int>(wanted));
    }
    return nullptr;
}
