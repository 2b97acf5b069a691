#pragma once
// The start screen's city-map button: shown from the backend's level on when the map is not
// opened by itself every few levels; its hint (a darkening and a hand, lifted with the button
// above the rest of the screen) every SHOW_FTUE_EVERY_X levels while the tutorial is on; its
// badge while a territory can be unlocked or the map holds money. Built with every start screen.
// Main thread only.

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class CityMapButton : public engine::MonoBehaviour {
public:
    static constexpr int SHOW_FTUE_EVERY_X = 2;
    // Draws the lifted button, with its hint, above the rest of the start screen.
    static constexpr int LIFTED_SORTING_ORDER = 100;

    struct Parts {
        engine::GameObject* notificationIcon = nullptr;
        engine::GameObject* blackOut = nullptr;
        engine::GameObject* ftueHand = nullptr;
    };

    // Template data, before the component wakes.
    void SetParts(const Parts& parts);

    // Whether the city-map hint is showing.
    [[nodiscard]] static bool FtueActive() noexcept { return s_ftueActive; }

    [[nodiscard]] static bool IsVisible(bool button, bool integration, bool storyLevel, int levelIndex,
                                        int appearsOnLevel) noexcept;
    [[nodiscard]] static bool IsHintDue(int levelIndex, int lastShown) noexcept;
    // With a = lastAreaUnlocked: the next territory is unlockable, or the map holds money.
    [[nodiscard]] static bool IsBadgeShown(int lastAreaUnlocked, int levelIndex,
                                           const std::vector<int>& territoryUnlocksAtLevelX, int cash) noexcept;

    void SetupFTUE();
    void SetupNotification();

protected:
    void Awake() override;
    void Start() override;

private:
    void LiftAboveHint();

    engine::Ref<engine::GameObject> m_notificationIcon;
    engine::Ref<engine::GameObject> m_blackOut;
    engine::Ref<engine::GameObject> m_ftueHand;
    static inline bool s_ftueActive = false;
};
