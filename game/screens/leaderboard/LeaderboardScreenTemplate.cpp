/*
 * Builds the leaderboard's object trees in code and registers the two builder functions under
 * resource paths. BuildScreen makes the title, the board and the button, then hands the finished
 * pieces to the widget and the screen through their SetParts; BuildCell does the same for one row,
 * which the widget instantiates as often as it needs. One table of points yields both score
 * curves, so rank to score and score to rank stay each other's inverse.
 */
#include "game/screens/leaderboard/LeaderboardScreenTemplate.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/facade/Zarrow.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/leaderboard/LeaderboardCell.h"
#include "game/screens/leaderboard/LeaderboardScreen.h"
#include "game/screens/leaderboard/LeaderboardWidget.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/TemplateParts.h"
#include "sdk/services/Localisation/UITextWrapper.h"

namespace {

using engine::GameObject;
using Parts = ZRCore::UI::TemplateParts;

// Both fractions lie between 0 and 1. The table has to rise in both, because it is read as a curve
// in either direction.
struct Point {
    float rankFraction;
    float scoreFraction;
};

// Rank fraction (1 at the top) to score fraction: half the players hold under 2 % of the top
// score, and the last hundredth of the board climbs from half of it to all of it.
constexpr std::array SCORE_DISTRIBUTION{Point{0.0f, 0.0f}, Point{0.5f, 0.02f}, Point{0.9f, 0.12f}, Point{0.99f, 0.5f},
                                        Point{1.0f, 1.0f}};

// Straight segments through the points: each key's tangents are the slopes of its segments.
engine::AnimationCurve ThroughPoints(std::vector<engine::Vector2> points) {
    // The x values must rise strictly, since two equal ones would divide by zero below. A cubic
    // segment whose end tangents both equal its slope is a straight line: from (0.5, 0.02) to
    // (0.9, 0.12) the slope is 0.1 / 0.4 = 0.25. The outer tangents of the first and last key keep
    // their defaults, as no segment lies there.
    std::vector<engine::Keyframe> keys(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        keys[i].time = points[i].x;
        keys[i].value = points[i].y;
        if (i + 1 < points.size()) {
            const float slope = (points[i + 1].y - points[i].y) / (points[i + 1].x - points[i].x);
            keys[i].outTangent = slope;
            keys[i + 1].inTangent = slope;
        }
    }
    return engine::AnimationCurve(std::move(keys));
}

engine::AnimationCurve ScoreDistribution() {
    std::vector<engine::Vector2> points;
    for (const Point& point : SCORE_DISTRIBUTION) points.emplace_back(point.rankFraction, point.scoreFraction);
    return ThroughPoints(std::move(points));
}

// The same points read the other way: (1 - score fraction) to (1 - rank fraction), that is to
// rank / totalPlayers.
engine::AnimationCurve InverseScoreDistribution() {
    // Going backwards keeps x rising after the 1 - x flip: the keys are (0, 0), (0.5, 0.01),
    // (0.88, 0.1), (0.98, 0.5) and (1, 1). A score of 12 % of the top reads 0.88 and gives 0.1, so
    // about rank 100 among 1000 players; the forward curve leads from there back to 12 %.
    std::vector<engine::Vector2> points;
    for (auto point = SCORE_DISTRIBUTION.rbegin(); point != SCORE_DISTRIBUTION.rend(); ++point)
        points.emplace_back(1.0f - point->scoreFraction, 1.0f - point->rankFraction);
    return ThroughPoints(std::move(points));
}

engine::ui::Text& AddText(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                          const engine::Vector2& anchorMax) {
    auto* text = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax).AddComponent<engine::ui::Text>();
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    return *text;
}

GameObject& AddHiddenImage(GameObject& parent, std::string name, const engine::Vector2& anchorMin,
                           const engine::Vector2& anchorMax) {
    GameObject& object = Parts::AddChild(parent, std::move(name), anchorMin, anchorMax);
    // The image is decoration and must not take the taps meant for the button. It starts inactive,
    // so whoever needs it has to switch it on.
    object.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
    object.SetActive(false);
    return object;
}

void BuildCell(GameObject& root) {
    // A row is one eleventh of its parent's height, which matches the cell height the widget works
    // out from the band as long as it creates CELLS cells.
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f / LeaderboardScreenTemplate::CELLS});
    LeaderboardCell::Parts parts;
    parts.goldBG = &AddHiddenImage(root, "GoldBG", {0.0f, 0.0f}, {1.0f, 1.0f});
    parts.playerCell = &AddHiddenImage(root, "PlayerHighlight", {0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors are fractions of the row: position up to 0.15, name up to 0.6, coin icon from
    // 0.62 to 0.7, score from there to the right edge.
    parts.position = &AddText(root, "Position", {0.0f, 0.0f}, {0.15f, 1.0f});
    parts.name = &AddText(root, "Name", {0.15f, 0.0f}, {0.6f, 1.0f});
    parts.coinIcon = &AddHiddenImage(root, "CoinIcon", {0.62f, 0.1f}, {0.7f, 0.9f});
    parts.coins = &AddText(root, "Coins", {0.7f, 0.0f}, {1.0f, 1.0f});
    parts.animator = &Parts::AddAnimatorHelper(root, LeaderboardScreenTemplate::CELL_ANIMATOR);
    root.AddComponent<LeaderboardCell>()->SetParts(parts);
}

void BuildScreen(GameObject& root) {
    Parts::AddRect(root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* screen = root.AddComponent<LeaderboardScreen>();
    Parts::AddLabel(Parts::AddChild(root, "Title", {0.1f, 0.88f}, {0.9f, 0.97f}))
        .SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::Leaderboard_Title)));

    GameObject& board = Parts::AddChild(root, "Board", {0.05f, 0.2f}, {0.95f, 0.86f});
    GameObject& content = Parts::AddChild(board, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Content and Player cover the same area, so a cell gets the same size under either parent and
    // the player's cell fits exactly over a row of the column.
    GameObject& player = Parts::AddChild(board, "Player", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* widget = board.AddComponent<LeaderboardWidget>();
    // With 11 cells the middle index is 5, so a player at rank 0 needs 5 places above the top and
    // the rankOffset of 6 does not cut that short.
    widget->SetParts({.numCells = LeaderboardScreenTemplate::CELLS,
                      .cellPrefab = engine::TemplateRegistry::Find(LeaderboardScreenTemplate::CELL),
                      .content = content.GetComponent<engine::ui::RectTransform>(),
                      .playerTransform = player.transform(),
                      .scrollTime = 5.0f,
                      .curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                      .scoreDistribution = ScoreDistribution(),
                      .invScoreDistribution = InverseScoreDistribution(),
                      .rankOffset = 6});

    const auto tapToContinue = Parts::AddButton(root, "TapToContinueButton", {0.25f, 0.04f}, {0.75f, 0.14f});
    tapToContinue.label.SetText(Zarrow::GetLocalisedText(std::string(LocalisationKeys::Leaderboard_TapToContinue)));
    // The name is passed on as a key and translated when the screen is presented, unlike the title
    // and button texts, which are translated here. This call comes last because it needs the
    // widget and the button to exist.
    screen->SetParts({.playerName = std::string(LocalisationKeys::Default_PlayerName),
                      .animator = &Parts::AddAnimatorHelper(root, LeaderboardScreenTemplate::SCREEN_ANIMATOR),
                      .leaderboard = widget,
                      .tapToContinueButton = &tapToContinue.button,
                      .timeToShowTapToContinue = 5.0f});
}

}  // namespace

void LeaderboardScreenTemplate::Register() {
    // BuildScreen looks the cell template up by this path, so the cell has to be registered before
    // a screen is built.
    engine::TemplateRegistry::Register(std::string(CELL), BuildCell);
    engine::TemplateRegistry::Register(
        std::string(GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::LEADERBOARDS)), BuildScreen);
}
