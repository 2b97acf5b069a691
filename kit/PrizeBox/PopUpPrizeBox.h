#pragma once
// The chest pop-up of the prize box: nine closed chests and three keys. Each tap on a closed chest
// spends a key and reveals the next prize of the window the prize box hands over. With the keys
// used up the player may watch a reward video for three more keys, at most twice. Closing pays the
// money won into the bank and clears the saved keys. Main thread only.
//
// States: first key set (Config) -> offer pending (third key spent, fewer than two videos) ->
// video running (more keys pressed) -> next key set (video watched) -> ... -> closing by itself
// (third key spent after two videos) -> closed (close pressed or closing by itself).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/PopUpBase.h"

class AnimatorHelper;
class PrizeBoxKeyUIElement;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace ZRGameplay {

class PrizeBoxCell;

class PopUpPrizeBox : public ZRCore::UI::PopUpBase {
public:
    // Whether a cosmetic item was won, and the money won.
    using ClosedDelegate = ZRCore::Event<bool, std::int64_t>;

    static constexpr std::string_view PREFAB_PATH = "Prefabs/Popups/PopUpPrizeBox";
    static constexpr int MAX_REWARD_VIDEOS = 2;
    static constexpr int NUMBER_OF_CELLS = 9;
    static constexpr int NUMBER_OF_KEYS = 3;
    static constexpr float TIME_BETWEEN_WIGGLES = 2.5f;
    static constexpr int MAX_CELLS_CAN_UNLOCK = 9;
    static constexpr float CLOSE_DELAY = 2.0f;
    static constexpr std::string_view ANIM_DOUBLEBUTTON_INTRO = "DoubleButton-Intro";

    // Raised when a prize-box pop-up goes.
    [[nodiscard]] static ClosedDelegate& PopUpClosed();
    [[nodiscard]] static bool IsShowing() noexcept { return s_isShowing; }

    // Sets up the chests and keys over the prize window.
    void Config(const PrizeManager::Prizes& unlocks);

    void OnMoreKeysPressed();
    void OnClosePrizePopUpPressed();

    // The chests' side: a chest spent a key, a chest's open animation ended, the next prize.
    void OpenBox();
    void OpenAnimFinished() noexcept { --m_cellsWaitingToOpenFinish; }
    // PrizeBoxCell::COSMETIC_PRIZE for a cosmetic item, else the money of the next window entry.
    int GetNextUnlockValue();
    [[nodiscard]] bool CanOpenMore() const noexcept;
    void SetUnlockID(std::string clientID) { m_clientIDOfUnlock = std::move(clientID); }
    void AddToPrizeMoney(int amount) noexcept { m_prizeMoney += amount; }

    [[nodiscard]] const std::vector<engine::Ref<PrizeBoxCell>>& Cells() const noexcept { return m_cells; }

    // The system back button never closes it: the prizes are paid by the close button.
    [[nodiscard]] bool AllowHardBackButtonPress() const override { return false; }

    // Template parts.
    void SetCellTemplate(engine::TemplateRef cell, engine::Transform* cellGrid);
    void SetKeyTemplate(engine::TemplateRef key, engine::Transform* keyGrid);
    void SetMoreKeysButton(engine::ui::Button& moreKeys, AnimatorHelper* moreKeysAnimHelper);
    void SetCloseButton(engine::ui::Button& close);
    void SetBestUnlock(engine::ui::Image* bestUnlock, engine::ui::Text* bestUnlockText);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshBestUnlock();
    void ShowMoreKeysButton();
    void OnMoreKeysWatched();
    [[nodiscard]] engine::Routine Wiggles();
    [[nodiscard]] engine::Routine DelayedOffer(float noThanksDelay);
    [[nodiscard]] engine::Routine DelayedClose();

    engine::TemplateRef m_cell;
    engine::Ref<engine::Transform> m_cellGrid;
    engine::TemplateRef m_key;
    engine::Ref<engine::Transform> m_keyGrid;
    engine::Ref<engine::GameObject> m_moreKeys;
    engine::Ref<AnimatorHelper> m_moreKeysAnimHelper;
    engine::Ref<engine::GameObject> m_closeButton;
    engine::Ref<engine::ui::Image> m_bestUnlock;
    engine::Ref<engine::ui::Text> m_bestUnlockText;

    PrizeManager::Prizes m_unlocks{};
    std::vector<engine::Ref<PrizeBoxCell>> m_cells;
    std::vector<engine::Ref<PrizeBoxKeyUIElement>> m_keys;
    int m_unlockIndex = 0;
    int m_keyIndex = NUMBER_OF_KEYS - 1;
    int m_numberOfRewardVideosWatched = 0;
    std::string m_clientIDOfUnlock;
    std::int64_t m_prizeMoney = 0;
    int m_cellsWaitingToOpenFinish = 0;
    engine::Coroutine m_closeDelay;
    bool m_isVideoRunning = false;
    bool m_isPaidOut = false;

    static inline bool s_isShowing = false;
};

}  // namespace ZRGameplay
