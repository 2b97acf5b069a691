// The ticker pulses through the facade at most once per gap of game time.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Haptics/HapticsManager.h"
#include "sdk/services/Haptics/HapticsTickerComponent.h"
#include "tests/sdk/services/ServicesFixture.h"

namespace ZRHaptics::Haptics {
namespace {

class HapticsTickerComponentTest : public zrtest::ServicesFixture {};

TEST_F(HapticsTickerComponentTest, TicksCloserThanTheGapGiveOnePulse) {
    Publish();
    auto* manager = engine::GameObject::Create("Haptics")->AddComponent<HapticsManager>();
    manager->Initialise();
    ZRCore::Umbrella::InitialiseHapticsUmbrella(manager);
    auto* ticker = engine::GameObject::Create("Counter")->AddComponent<HapticsTickerComponent>();
    ticker->SetHapticType(HapticType::LIGHT);
    ticker->SetMinHapticGap(0.2f);
    const auto tick = [ticker] { ticker->PlayTickerHaptics(); };

    // Letting more than one 0.2 s gap pass first means the opening tick pulses even if the gap is
    // counted from time zero.
    RunFor(0.25f);
    tick();
    tick();
    RunFor(0.1f);
    tick();
    // The first pulse is now 0.1 + 0.15 = 0.25 s old, past the gap of 0.2 s. The refused tick in
    // between must not restart the gap, because 0.15 s alone would be too short and the count
    // below would stay at 1.
    RunFor(0.15f);
    tick();

    EXPECT_EQ(m_sdkLog.Count("Trigger() type: LIGHT"), 2);
}

}  // namespace
}  // namespace ZRHaptics::Haptics
