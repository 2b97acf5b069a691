#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace {

// The theme loop over the backend's theme list: themes A and B unlock at level 0, C at level 6,
// and the theme changes every 3 levels.
class ThemeRotationTest : public zrtest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json",
                       R"({"halvornGameSettings": {"themeSettings": {"changeThemeEveryXLevels": 3, "themeData": [
                           {"clientID": "A", "unlockOnLevel": 0}, {"clientID": "B", "unlockOnLevel": 0},
                           {"clientID": "C", "unlockOnLevel": 6}]}}})");
        for (const char* id : {"A", "B", "C"})
            m_assets.Write(std::string("Themes/") + id + ".json",
                           std::string(R"({"clientID": ")") + id + R"(", "lightingData": ["Themes/Day"]})");
        ASSERT_TRUE(StartOnline());
        m_themes = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    }
    // The theme of each level from the current one on, as the game flow plays them.
    [[nodiscard]] std::vector<std::string> PlayLevels(int from, int count) {
        std::vector<std::string> themes;
        for (int level = from; level < from + count; ++level) {
            Progress().OverrideLevel(level);
            m_themes->SetupTheme(m_themes->UnlockThemes());
            m_themes->StoreThemeProgress();
            themes.push_back(m_themes->activeThemeData() ? m_themes->activeThemeData()->clientID : "");
        }
        return themes;
    }

    ThemeManager* m_themes = nullptr;
};

TEST_F(ThemeRotationTest, ThemesUnlockAtTheirLevelsAndRotateEveryFewLevels) {
    // The level of an unlock starts the count on the new theme, so the first turn is a level short.
    EXPECT_EQ(PlayLevels(0, 9), (std::vector<std::string>{"A", "A", "B", "B", "B", "A", "C", "C", "A"}));
    EXPECT_EQ(BucketGameplay::GetUnlockedThemes({}), (std::vector<std::string>{"A", "B", "C"}));
}

struct ProgressCase {
    int level;
    float progress;
};

class ThemeProgressTest : public ThemeRotationTest, public testing::WithParamInterface<ProgressCase> {};

// From the unlock before the level to the one at or after it; past the last unlock there is no
// span and the bar reads 0 rather than a ratio of the unlocks behind.
TEST_P(ThemeProgressTest, TheProgressTowardTheNextThemeStaysWithinTheBar) {
    Progress().OverrideLevel(GetParam().level);
    EXPECT_FLOAT_EQ(ThemeManager::GetThemeProgress(), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThemeProgressTest,
                         testing::Values(ProgressCase{0, 1.0f}, ProgressCase{2, 2.0f / 6.0f},
                                         ProgressCase{6, 1.0f}, ProgressCase{9, 0.0f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
