// Before every test of a program that links the game, the game's settings assets are unread, as a
// new process finds them: each is read once and kept, and a test that writes assets of its own
// would otherwise meet the record that an earlier test read from another resources folder.

#include <gtest/gtest.h>

#include "game/config/AssetsConfig.h"
#include "game/config/DesignSettings.h"
#include "game/config/GameplaySettings.h"

namespace {

class FreshSettingsAssets : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        GameplaySettings::SetInstance(nullptr);
        AssetsConfig::SetInstance(nullptr);
        DesignSettings::SetInstance(nullptr);
    }
};

// Registered as the program starts, before gtest's main runs the first test.
[[maybe_unused]] const bool s_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsAssets);
    return true;
}();

}  // namespace
