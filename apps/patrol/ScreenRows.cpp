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
// The tutorial hand of the start screen's forced look at the shop.
constexpr const char* SHOP_HAND = "ForceUpgrades/Hand";
constexpr std::string_view LEVEL_COMPLETE_SCREEN = "LevelCompleteScreen";
constexpr std::string_view MULTIPLIER_POP_UP = "PopUpQTEReward";
constexpr std::string_view PRIZE_BOX_POP_UP = "PopUpPrizeBox";

// Every few levels a hand on the start screen points at the shop's button, and a dimmed overlay
// takes the play tap until the player has looked into the shop.
bool TheHandPointsAtTheShop() {
    const auto* screen = engine::Object::FindObjectOfType<StartScreen>();
    const engine::Transform* hand = screen ? screen->transform()->Find(SHOP_HAND) : nullptr;
    return hand && hand->gameObject()->activeInHierarchy();
}

PlayRow LookIntoTheShop() {
    PlayRow row = PressOn("start screen: the shop the hand points at", std::nullopt, START_SCREEN,
                          [] { return std::string_view("UpgradeButton"); });
    const auto pressable = row.applies;
    row.applies = [pressable](const ScreenView& view, const Hands& hands) {
        return TheHandPointsAtTheShop() && pressable(view, hands);
    };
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
        LookIntoTheShop(),
        PressOn("shop: back", std::nullopt, SHOP_SCREEN, Named("BackButton")),
        PressOn("leaderboard: continue", std::nullopt, LEADERBOARD_SCREEN, Named("TapToContinueButton")),
        PlayFromTheStartScreen(),
    };
}
