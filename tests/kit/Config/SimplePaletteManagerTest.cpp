// Palettes per level: list order, repeating past the end, and the refused cases.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Config/SimplePaletteManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRGameplay::SimplePaletteManager;
using ZRGameplay::SimplePaletteScriptable;

// Keeps a pointer to a manager on a fresh game object, with no palettes set, so a test starts from
// the empty list.
class SimplePaletteManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_manager = engine::GameObject::Create("Palettes")->AddComponent<SimplePaletteManager>();
    }

    SimplePaletteManager* m_manager = nullptr;
};

// The level index wraps by the number of palettes: with three, 3 gives 3 % 3 = 0, 7 gives 1 and
// 300 gives 0.
TEST_F(SimplePaletteManagerTest, PalettesRepeatInListOrder) {
    std::vector<std::shared_ptr<SimplePaletteScriptable>> palettes;
    for (int i = 0; i < 3; ++i) palettes.push_back(std::make_shared<SimplePaletteScriptable>());
    m_manager->SetPalettes(palettes);
    struct Case {
        int levelIndex;
        int palette;
    };
    for (const Case& each : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{7, 1}, Case{300, 0}}) {
        SCOPED_TRACE(each.levelIndex);
        // Compared by address, because the palettes are all default-made and nothing else tells
        // them apart.
        EXPECT_EQ(m_manager->GetPaletteForLevel(each.levelIndex),
                  palettes[static_cast<std::size_t>(each.palette)].get());
    }
    EXPECT_EQ(SimplePaletteManager::Instance(), m_manager);
}

TEST_F(SimplePaletteManagerTest, NoPaletteForANegativeLevelOrAnEmptyList) {
    EXPECT_EQ(m_manager->GetPaletteForLevel(0), nullptr);
    // The list must be filled before asking for level -1. Otherwise the empty list alone could
    // explain the null, and the check on negative levels would prove nothing.
    m_manager->SetPalettes({std::make_shared<SimplePaletteScriptable>()});
    EXPECT_EQ(m_manager->GetPaletteForLevel(-1), nullptr);
    // One error for each refused call: level 0 with no palettes, then level -1 with one.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 2);
}

}  // namespace
