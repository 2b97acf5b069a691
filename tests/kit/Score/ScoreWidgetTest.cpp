/*
 * Checks what a score widget shows during a game and on the game-over screen. On game over the
 * widget compares the score with the records, switches tags and other objects to match, plays a
 * sound for a new best and settles the score with the manager. Its texts keep the records from
 * before that update. The table runs each outcome twice, once for either setting of
 * useUpdatedRecords, and expects the same result.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Score/ScoreManager.h"
#include "kit/Score/ScoreWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "tests/kit/KitSaveDataFixture.h"
#include "tests/support/ShippedAudio.h"

namespace ZRGameplay {
namespace {

using engine::GameObject;

struct GameOverCase {
    const char* name;
    int best;
    int sessionBest;
    int score;
    bool bestTag;
    bool dailyBestTag;
    // True when the object is still active afterwards; beating the best hides it. The next field
    // works the same way, and there a beaten run best is enough to hide the object.
    bool disabledOnBestActive;
    bool disabledOnSessionBestActive;
};

class ScoreWidgetTest : public zrtest::KitSaveDataFixture {
protected:
    ScoreWidget& GameOverWidget(bool useUpdatedRecords) {
        GameObject* root = GameObject::Create("GameOver");
        auto* widget = root->AddComponent<ScoreWidget>();
        widget->SetWhere(ScoreWidget::TYPE::GAMEOVER);
        widget->SetTexts(Text(*root, "Score"), Text(*root, "Best"), Text(*root, "SessionBest"));
        widget->SetSuffix("pts");
        widget->SetUseUpdatedRecords(useUpdatedRecords);
        widget->SetTags(m_bestTag, m_dailyBestTag);
        widget->SetToDisable({m_onBest}, {m_onSessionBest});
        return *widget;
    }
    // The text is a child of the screen so that it goes when the screen is destroyed. Shown looks
    // texts up by name and could otherwise read one from the previous pass.
    static engine::ui::Text* Text(GameObject& screen, const std::string& name) {
        GameObject* text = GameObject::Create(name);
        text->transform()->SetParent(screen.transform());
        return text->AddComponent<engine::ui::Text>();
    }
    static std::string Shown(const std::string& name) {
        return GameObject::Find(name)->GetComponent<engine::ui::Text>()->text();
    }

    // Created with the fixture, before SetUp runs, and outside the screen, so both passes share
    // them.
    GameObject* m_bestTag = GameObject::Create("BestTag");
    GameObject* m_dailyBestTag = GameObject::Create("DailyBestTag");
    GameObject* m_onBest = GameObject::Create("HiddenOnBest");
    GameObject* m_onSessionBest = GameObject::Create("HiddenOnSessionBest");
    std::optional<zrtest::ShippedAudio> m_audio{std::in_place};
};

class GameOverTest : public ScoreWidgetTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverTest, MarksRecordsAndShowsTheNumbersFromBeforeTheUpdate) {
    const GameOverCase& c = GetParam();
    for (const bool useUpdatedRecords : {false, true}) {
        SCOPED_TRACE(useUpdatedRecords ? "updated records" : "records first");
        // The same game from the same records, each time on a fresh screen.
        Restart<ScoreManager>();
        ZRCore::Umbrella::InitialiseAudioUmbrella(&m_audio->Manager());
        if (GameObject* previous = GameObject::Find("GameOver")) engine::Object::DestroyImmediate(previous);
        // Written again in each pass, because NewBest leaves a best of 120 where the second pass
        // needs 100.
        BucketGameplaySubmodule::SetScoreManagerBestScore(ScoreManager::DEFAULT, c.best);
        ScoreManager& scores = *ScoreManager::Instance();
        // This settled game sets the run best and leaves the score at 0. The score added after it
        // belongs to the game still open when the screen appears.
        scores.AddScore(c.sessionBest);
        scores.UpdateScores();
        scores.AddScore(c.score);

        GameOverWidget(useUpdatedRecords);
        RunFrames(1);
        EXPECT_EQ(m_bestTag->activeSelf(), c.bestTag);
        EXPECT_EQ(m_dailyBestTag->activeSelf(), c.dailyBestTag);
        EXPECT_EQ(m_onBest->activeSelf(), c.disabledOnBestActive);
        EXPECT_EQ(m_onSessionBest->activeSelf(), c.disabledOnSessionBestActive);
        EXPECT_EQ(Shown("Score"), std::to_string(c.score) + "pts");
        EXPECT_EQ(Shown("Best"), std::to_string(c.best) + "pts");
        EXPECT_EQ(Shown("SessionBest"), std::to_string(c.sessionBest) + "pts");
        EXPECT_EQ(scores.Score(), 0) << "the game's score is settled";
        EXPECT_EQ(scores.BestScore(), std::max(c.best, c.score));
        EXPECT_EQ(m_audio->EffectsChannel().isPlaying(), c.bestTag) << "the new-record sound";
        // Silenced so that the next pass does not take this sound for its own.
        m_audio->EffectsChannel().Stop();
    }
}

// A record has to be beaten, not matched: 100 against 100 gives no best tag, but it does exceed
// the run best of 40. A score of 120 beats both and still shows the best tag alone.
INSTANTIATE_TEST_SUITE_P(Records, GameOverTest,
                         ::testing::Values(GameOverCase{"NewBest", 100, 40, 120, true, false, false, false},
                                           GameOverCase{"EqualToBest", 100, 40, 100, false, true, true, false},
                                           GameOverCase{"RunBestOnly", 100, 40, 60, false, true, true, false},
                                           GameOverCase{"NoRecord", 100, 40, 30, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first text is 0 although the score is 5, and the score itself is kept: adding 4 shows 9,
// without waiting for a frame.
TEST_F(ScoreWidgetTest, AGameWidgetFollowsTheScoreAndStartsFromZero) {
    ScoreManager::Instance()->AddScore(5);
    GameObject* root = GameObject::Create("Game");
    auto* widget = root->AddComponent<ScoreWidget>();
    widget->SetWhere(ScoreWidget::TYPE::GAME);
    widget->SetTexts(Text(*root, "Score"), nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(Shown("Score"), "0");
    ScoreManager::Instance()->AddScore(4);
    EXPECT_EQ(Shown("Score"), "9");
}

}  // namespace
}  // namespace ZRGameplay
