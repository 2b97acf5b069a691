#include "ScreenRows.h"

#include <string_view>

#include "PlayRows.h"
#include "game/screens/levelcomplete/LevelCompleteScreen.h"
#include "game/screens/popups/QuickTimeEventRewardPopup.h"
#include "game/screens/start/StartScreen.h"
#include "kit/Controls/TouchArea.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeBoxCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

using play_rows::Named;
using play_rows::PressOn;
using play_rows::TakeTheVideoOnce;

namespace {

// The screens and pop-ups by their templates' objects.
constexpr std::string_view START_SCREEN = "StartScreen";
constexpr std::string_view NEW_TOOL_POP_UP = "PopUpNewUnlock";
constexpr std::string_view INFO_POP_UP = "PopUpInfo";
constexpr std::string_view RATING_POP_UP = "PopUp-Rating";
constexpr std::string_view LEADERBOARD_SCREEN = "LeaderboardScreen";
constexpr std::string_view SHOP_SCREEN = "ObjectCustomisationScreen";
// The tutorial hands of the start screen's forced looks at the shop and at the city map.
constexpr const char* SHOP_HAND = "ForceUpgrades/Hand";
constexpr const char* CITY_MAP_HAND = "CityMapButton/Hand";
constexpr std::string_view LEVEL_COMPLETE_SCREEN = "LevelCompleteScreen";
constexpr std::string_view MULTIPLIER_POP_UP = "PopUpQTEReward";
constexpr std::string_view PRIZE_BOX_POP_UP = "PopUpPrizeBox";

bool TheHandShows(const char* hand) {
    const auto* screen = engine::Object::FindObjectOfType<StartScreen>();
    const engine::Transform* found = screen ? screen->transform()->Find(hand) : nullptr;
    return found && found->gameObject()->activeInHierarchy();
}

// Every few levels a hand on the start screen points at one of its buttons over a darkening that
// takes the play tap: the player presses the button the hand points at.
PlayRow PressWhereTheHandPoints(std::string_view situation, const char* hand, std::string_view button) {
    PlayRow row = PressOn(situation, std::nullopt, START_SCREEN, Named(button));
    const auto pressable = row.applies;
    row.applies = [pressable, hand](const ScreenView& view, const Hands& hands) {
        return TheHandShows(hand) && pressable(view, hands);
    };
    return row;
}

// The map the hand points at comes before the level it leads into, as when it opens by itself.
PlayRow VisitTheCityMap() {
    PlayRow row =
        PressWhereTheHandPoints("start screen: the city map the hand points at", CITY_MAP_HAND, "CityMapButton");
    row.startsLevel = true;
    return row;
}

// The start screen's play: a tap on the screen, away from its buttons.
PlayRow PlayFromTheStartScreen() {
    return {.situation = "start screen: play",
            .playMode = std::nullopt,
            .applies =
                [](const ScreenView& view, const Hands&) {
                    return view.Shows(START_SCREEN) && engine::Object::FindObjectOfType<StartScreen>();
                },
            .act =
                [](const ScreenView&, Hands& hands) {
                    const auto* screen = engine::Object::FindObjectOfType<StartScreen>();
                    if (const auto* area = screen->GetComponentInChildren<ZRGameplay::TouchArea>())
                        hands.Tap(engine::ui::RectTransform::ScreenRectOf(*area->gameObject()).center());
                },
            .startsLevel = true,
            .reactionSeconds = 1.0f};
}

// The prize box: while keys are left, each opens a chest not yet open.
PlayRow OpenAPrizeChest() {
    const auto closedChest = [](const ScreenView& view) -> const engine::ui::Inspector::ButtonInfo* {
        const auto* box = engine::Object::FindObjectOfType<ZRGameplay::PopUpPrizeBox>();
        if (!box || !box->CanOpenMore()) return nullptr;
        for (const ZRGameplay::PrizeBoxCell* chest : engine::Object::FindObjectsOfType<ZRGameplay::PrizeBoxCell>())
            if (!chest->IsOpen())
                if (const auto* button = view.PressableButtonOn(PRIZE_BOX_POP_UP, chest->gameObject()->name()))
                    return button;
        return nullptr;
    };
    return {.situation = "prize box: open a chest",
            .playMode = std::nullopt,
            .applies = [closedChest](const ScreenView& view, const Hands&) { return closedChest(view) != nullptr; },
            .act = [closedChest](const ScreenView& view, Hands&) { Hands::Press(closedChest(view)->path); },
            .reactionSeconds = 1.0f};
}

}  // namespace

std::vector<PlayRow> ScreenRows() {
    return {
        // A video that could not be had says so.
        PressOn("information: ok", std::nullopt, INFO_POP_UP, Named("OkButton")),
        PressOn("new tool: no thanks", std::nullopt, NEW_TOOL_POP_UP, Named("NoThanksButton")),
        // Asked to rate the game in the middle of a shift.
        PressOn("rating: not now", std::nullopt, RATING_POP_UP, Named("NotNowButton")),
        // The level's pay: more of it for a reward video once, else what the level gives.
        TakeTheVideoOnce<QuickTimeEventRewardPopup>("multiplier pop-up: claim", std::nullopt, MULTIPLIER_POP_UP,
                                                    {"ClaimButton"}),
        PressOn("multiplier pop-up: miss out", std::nullopt, MULTIPLIER_POP_UP, Named("MissOutButton")),
        // A key for each chest, more keys for a video once, then what the chests held.
        OpenAPrizeChest(),
        TakeTheVideoOnce<ZRGameplay::PopUpPrizeBox>("prize box: more keys for a video", std::nullopt, PRIZE_BOX_POP_UP,
                                                    {"MoreKeysButton"}),
        PressOn("prize box: claim", std::nullopt, PRIZE_BOX_POP_UP, Named("CloseButton")),
        TakeTheVideoOnce<LevelCompleteScreen>("level complete: more for a video", std::nullopt, LEVEL_COMPLETE_SCREEN,
                                              {"TripleButton", "DoubleButton", "RVButton"}),
        PressOn("level complete: collect", std::nullopt, LEVEL_COMPLETE_SCREEN, Named("CollectButton")),
        PressWhereTheHandPoints("start screen: the shop the hand points at", SHOP_HAND, "UpgradeButton"),
        VisitTheCityMap(),
        PressOn("shop: back", std::nullopt, SHOP_SCREEN, Named("BackButton")),
        PressOn("leaderboard: continue", std::nullopt, LEADERBOARD_SCREEN, Named("TapToContinueButton")),
        PlayFromTheStartScreen(),
    };
}
