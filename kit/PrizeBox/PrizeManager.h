#pragma once
// The prize box's rules: which levels give a key, the saved key count, the window of prizes the
// chest pop-up offers, the cosmetic unlock order and the hand-over of cosmetic prizes to the game
// through its prize controller. Every tunable comes from the backend prize-box settings, read anew
// at each use; every saved value lives in BucketPrizeBox. Main thread only.

#include <array>
#include <functional>
#include <string>

#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/settings/PrizeBoxSettings.h"

struct InventoryItemData;

namespace ZRGameplay {

class IPrizeController;

class PrizeManager : public ZRCore::Utils::MonoSingleton<PrizeManager> {
public:
    static constexpr int NUMBER_OF_PRIZES = 9;
    static constexpr int KEYS_NEEDED_FOR_UNLOCK = 3;

    using Prizes = std::array<int, NUMBER_OF_PRIZES>;
    using Callback = std::function<void()>;

    // The settings object exists and the prize box is switched on.
    [[nodiscard]] static bool IsEnabled();
    // Levels numbered by a whole multiple of the key interval, from 1 on.
    [[nodiscard]] static bool WillLevelGiveKey(int level);
    // Adds a saved key when the level gives one.
    static bool TryGiveKey(int level);

    // The key car's key has started its flight: one key to add when the level completes.
    void KeyCollected() noexcept { m_isKeyCollected = true; }
    [[nodiscard]] bool IsKeyCollected() const noexcept { return m_isKeyCollected; }
    // Turns the collected key, if any, into one saved key.
    void KeyWidgetComplete();
    [[nodiscard]] static int GetKeyCount();

    // The money of the next nine prizes, from the saved position in the prize order on.
    [[nodiscard]] static Prizes GetNextUnlocks();
    // With enough keys opens the chest pop-up, which runs the callback when it closes; otherwise
    // runs the callback at once. False, with the callback not run, while a chest pop-up shows.
    bool TryDoUnlockFlow(const Callback& callback);

    [[nodiscard]] static bool HasUnlockedItem(const std::string& clientID);
    // The controller must outlive its use here, or hand in null when it goes. When the prize box is
    // enabled, the cosmetics of the unlock order are locked at once.
    void Config(IPrizeController* prizeController);
    // The next cosmetic prize; null once the unlock order is used up or without a controller.
    [[nodiscard]] const InventoryItemData* GetNextUnlock() const;
    // True without a controller: no cosmetic can be handed over then.
    [[nodiscard]] bool AllPrizeItemsUnlocked() const;
    // Records the cosmetic prize and hands it to the controller.
    void UnlockItem(const InventoryItemData& item);

    // The backend's prize-box settings; switched off when there are none.
    [[nodiscard]] static ZRVorna::PrizeBoxSettings Settings();

protected:
    void Update() override;

private:
    IPrizeController* m_prizeController = nullptr;
    bool m_isKeyCollected = false;
};

}  // namespace ZRGameplay
