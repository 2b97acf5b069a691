#pragma once
// The forced look at the upgrade button: every few levels after the cosmetics shop was last
// opened, while the player can afford a cosmetic with money, a tutorial overlay dims the start
// screen and a hand points at the upgrade button, which is lifted above the overlay so that it is
// the one thing to press. On a story level nothing shows; while the city-map button shows its own
// hint, the forced look is put off to the next level instead. Evaluated once per start screen.
// Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class ForceUpgrades : public engine::MonoBehaviour {
public:
    // Draws the lifted button above the rest of the screen and its overlay.
    static constexpr int LIFTED_SORTING_ORDER = 100;

    // Whether the city-map button's hint shows; the button registers it.
    using HintQuery = bool (*)();

    struct Parts {
        engine::GameObject* upgradeButton = nullptr;
        engine::GameObject* ftue = nullptr;
        engine::GameObject* hand = nullptr;
        // Off hides the whole component's object.
        bool enabled = false;
    };

    // Template data.
    void SetParts(const Parts& parts);

    // None registered counts as no hint showing.
    static void SetCityMapHintQuery(HintQuery query) noexcept { s_cityMapHint = query; }

    // The forced look is due once everyX levels have passed since the shop was last opened.
    [[nodiscard]] static bool IsDue(int level, int lastLevelShopWasOpen, int everyX) noexcept;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowHint(bool due);
    void LiftUpgradeButton();

    static inline HintQuery s_cityMapHint = nullptr;

    engine::Ref<engine::GameObject> m_upgradeButton;
    engine::Ref<engine::GameObject> m_ftue;
    engine::Ref<engine::GameObject> m_hand;
    bool m_enabled = false;
};
