/*
 * Runs the game flow to a patrol, sets level, day and progress, and checks what ProgressUI shows
 * for them. The state is set before the UI is created, so the labels can be checked after a single
 * frame. The bars take longer, because the UI follows values that ProgressionManager raises over
 * several seconds.
 */
#include <gtest/gtest.h>

#include "game/progression/ProgressUI.h"
#include "game/progression/ProgressionManager.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

class ProgressUITest : public zrtest::PatrolProgressFixture {
protected:
    // The localisation file has to be written before the text manager initialises, and the text
    // manager has to be ready before the umbrella is given it; the labels get their words through
    // that chain.
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"ProgressBar": {"Level": "Level {0}"},
                           "GameScreen": {"Wednesday": "Wednesday"}}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }
    void MakeUI() {
        m_preBar = Make<engine::ui::Image>("PreBar");
        m_bar = Make<engine::ui::Image>("Bar");
        m_level = Make<engine::ui::Text>("Level");
        m_day = Make<engine::ui::Text>("Day");
        auto* ui = engine::GameObject::Create("ProgressUI")->AddComponent<ProgressUI>();
        ui->SetBars(m_preBar, m_bar);
        ui->SetLabels(m_level, m_day);
    }
    template <typename T>
    static T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    ZRLocalisation::Localisation::TextManager m_textManager;
    engine::ui::Image* m_preBar = nullptr;
    engine::ui::Image* m_bar = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_day = nullptr;
};

TEST_F(ProgressUITest, TheBarsFollowTheManagerAndTheLabelsShowTheLevelAndDay) {
    WriteSettings(PROGRESSION);
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::PATROL));
    // Levels count from 0 and are shown from 1, so index 2 reads "Level 3". Days count from 0 as
    // well, with 2 as Wednesday.
    Progress().OverrideLevel(2);
    BucketGameplay::SetDayOfWeek(2);
    ProgressionManager::Instance()->AddToProgress(0.5f);
    MakeUI();
    RunFrames(1);
    EXPECT_EQ(m_level->text(), "Level 3");
    EXPECT_EQ(m_day->text(), "Wednesday");

    // At no more than a quarter a second, the pre-bar needs at least two seconds to reach 0.5, so
    // after one it is still moving.
    RunFor(1.0f);
    EXPECT_GT(m_preBar->fillAmount(), 0.0f);
    // The bar reads the value before this frame's fill step.
    EXPECT_NEAR(m_preBar->fillAmount(), ProgressionManager::Instance()->PreProgressionBarPercent(), 0.01f);
    // The main bar starts only after the pre-bar is full, so the wait has to cover both fills.
    RunFor(8.0f);
    EXPECT_EQ(m_bar->fillAmount(), 0.5f);
}

}  // namespace
