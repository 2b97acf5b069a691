#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/flavour/FlavourTextManager.h"
#include "tests/support/EngineTest.h"

namespace {

using FlavourTextManagerTest = zrtest::EngineTest;

TEST_F(FlavourTextManagerTest, EachSeverityCyclesThroughItsOwnKeys) {
    FlavourTextManager* manager = FlavourTextManager::Instance();
    for (const auto& [severity, prefix] : {std::pair{PAInstructionSeverity::POLITE, "PolitePA."},
                                           std::pair{PAInstructionSeverity::FIRM, "FirmPA."},
                                           std::pair{PAInstructionSeverity::THREATENING, "ThreateningPA."}}) {
        std::set<std::string> cycle;
        const std::optional<std::string> first = manager->GetPullOverRequest(severity);
        ASSERT_TRUE(first);
        cycle.insert(*first);
        cycle.insert(manager->GetPullOverRequest(severity).value_or(""));
        cycle.insert(manager->GetPullOverRequest(severity).value_or(""));
        EXPECT_EQ(cycle.size(), 3u) << prefix;
        for (const std::string& key : cycle) EXPECT_EQ(key.rfind(prefix, 0), 0u) << key;
        EXPECT_EQ(manager->GetPullOverRequest(severity), first) << "the fourth request starts the cycle again";
    }
    EXPECT_FALSE(manager->GetPullOverRequest(static_cast<PAInstructionSeverity>(3)));
}

}  // namespace
