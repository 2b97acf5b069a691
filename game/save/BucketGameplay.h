#pragma once

#include <string>
#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

// The game's flags, counters and lists.
class BucketGameplay final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_GAMEPLAY";

    // Tool type names, in unlock order.
    ZR_BUCKET_KEY(ZRCore::KeyList<std::string>, TOOLS_UNLOCKED, "tools_unlocked", ToolsUnlocked)
    // The in-game day, 0 to 4.
    ZR_BUCKET_KEY(ZRCore::KeyInt, DAY_OF_WEEK, "day_of_week", DayOfWeek)
    ZR_BUCKET_KEY(ZRCore::KeyBool, PEDAL_FTUE, "pedal_ftue", PedalFtue)
    // Suspects checked since the last bribe.
    ZR_BUCKET_KEY(ZRCore::KeyInt, TIMES_FOR_BRIBE, "times_for_bribe", TimesForBribe)
    // Sub-key: the random category's name.
    ZR_BUCKET_SUBKEY(ZRCore::SubkeyList<std::string>, RANDOM_DRIVERS_USED, "random_drivers_used", RandomDriversUsed)
    // The lighting type index stored between levels.
    ZR_BUCKET_KEY(ZRCore::KeyInt, CURRENT_LIGHTING, "current_lighting", CurrentLighting)
    // The theme loop: theme ids, the current theme first.
    ZR_BUCKET_KEY(ZRCore::KeyList<std::string>, UNLOCKED_THEMES, "unlocked_themes", UnlockedThemes)
    ZR_BUCKET_KEY(ZRCore::KeyInt, COMPLETED_LEVELS_ON_THEME, "completed_levels_on_theme", CompletedLevelsOnTheme)
    // Stored as "bar_theme_progress", bar before theme, as stored files have it.
    ZR_BUCKET_KEY(ZRCore::KeyFloat, THEME_BAR_PROGRESS, "bar_theme_progress", ThemeBarProgress)
    ZR_BUCKET_KEY(ZRCore::KeyBool, AUDIO_ENABLED, "audio_enabled", AudioEnabled)
    ZR_BUCKET_KEY(ZRCore::KeyInt, LAST_LEVEL_UPGRADES_WAS_OPEN, "LAST_LEVEL_UPGRADES_WAS_OPEN", LastLevelUpgradesWasOpen)
    ZR_BUCKET_KEY(ZRCore::KeyBool, TASER_FTUE_SHOWN, "TASER_FTUE_SHOWN", TaserFtueShown)
    // VIP levels counted.
    ZR_BUCKET_KEY(ZRCore::KeyInt, VIP_LEVELS, "VIP_LEVELS", VipLevels)
    // The level at which VIP_LEVELS last grew.
    ZR_BUCKET_KEY(ZRCore::KeyInt, VIP_LEVELS_LAST_SET, "VIP_LEVELS_LAST_SET", VipLevelsLastSet)
    ZR_BUCKET_KEY(ZRCore::KeyInt, POLICE_STORY_LEVELS_COMPLETE, "POLICE_STORY_LEVELS_COMPLETE", PoliceStoryLevelsComplete)
    ZR_BUCKET_KEY(ZRCore::KeyInt, TIMES_VISITED_CITY_MAP, "TIMES_VISITED_CITY_MAP", TimesVisitedCityMap)
    // Epoch seconds, in 64 bits so that the value outlasts 2038; one stored as a 32-bit int reads the same.
    ZR_BUCKET_KEY(ZRCore::KeyLong, LAST_TIME_IN_CITY_MAP, "LAST_TIME_IN_CITY_MAP", LastTimeInCityMap)
    ZR_BUCKET_KEY(ZRCore::KeyInt, CITY_MAP_MONEY_LEFT, "CITY_MAP_MONEY_LEFT", CityMapMoneyLeft)
    // A zone's unlock order.
    ZR_BUCKET_KEY(ZRCore::KeyInt, LAST_AREA_UNLOCKED, "LAST_AREA_UNLOCKED", LastAreaUnlocked)
    ZR_BUCKET_KEY(ZRCore::KeyInt, MAP_FTUE_LAST_SHOWN, "MAP_FTUE_LAST_SHOWN", MapFtueLastShown)
    ZR_BUCKET_KEY(ZRCore::KeyInt, LAST_LEVEL_STARTED_WITH_CITY_MAP, "LAST_LEVEL_STARTED_WITH_CITY_MAP", LastLevelStartedWithCityMap)
    ZR_BUCKET_KEY(ZRCore::KeyBool, SEEN_MONEY_FTUE, "SEEN_MONEY_FTUE", SeenMoneyFtue)
    // A city-map visit count.
    ZR_BUCKET_KEY(ZRCore::KeyInt, LAST_SAW_MONEY_FTUE, "LAST_SAW_MONEY_FTUE", LastSawMoneyFtue)
    ZR_BUCKET_KEY(ZRCore::KeyLong, QUTE_REWARD_POP_UP_SHOWN_COUNT, "QUTE_REWARD_POP_UP_SHOWN_COUNT", QuteRewardPopUpShownCount)
    ZR_BUCKET_KEY(ZRCore::KeyBool, SEEN_LICENSE_FTUE, "SEEN_LICENSE_FTUE", SeenLicenseFtue)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketGameplay* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

private:
    static BucketGameplay* s_bucket;
};
