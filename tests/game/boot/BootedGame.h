#pragma once
// The real game booted offline with the shipped content and played as far as the patrol, for the
// tests that play it through its screens.

#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/patrol/Car.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Inspector.h"
#include "tests/game/boot/OfflineBoot.h"

namespace zrtest {

class BootedGameTest : public OfflineBootTest {
protected:
    // Long enough for a first boot to wait out its maximum loading time and settle in the game scene.
    static constexpr int BOOT_FRAMES = 900;

    // Boots for a fixed number of frames, answering the terms of use as the player would.
    void Boot() {
        engine::SceneManager::LoadScene(BootScene::NAME);
        for (int frame = 0; frame < BOOT_FRAMES; ++frame) {
            RunFrames(1);
            AcceptTermsOfUse();
        }
        ASSERT_TRUE(LoadingCompleted());
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Player()->Scanner(), nullptr);
    }
    // The start screen's play: the patrol plays and its scanner fades in.
    void StartLevel() {
        GameManager::Instance()->StartGame();
        RunFor(1.0f);
    }

    // Whether a button with that caption is on the screen.
    [[nodiscard]] static bool Offered(std::string_view label) {
        const auto buttons = engine::ui::Inspector::Buttons();
        return std::ranges::any_of(buttons, [label](const auto& button) { return button.label == label; });
    }

    [[nodiscard]] static PlayerCar* Player() { return CarManager::GetCurrentPlayerCar(); }
    [[nodiscard]] static std::vector<Car*> Traffic() {
        const auto* manager = engine::Object::FindObjectOfType<CarManager>();
        return manager ? manager->SpawnedCars() : std::vector<Car*>{};
    }
};

}  // namespace zrtest
