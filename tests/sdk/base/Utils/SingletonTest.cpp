/*
 * Checks that the first access creates the plain singleton, that later accesses give the same
 * object, and that initialisation runs once.
 */
#include <gtest/gtest.h>

#include "sdk/base/Utils/Singleton.h"

namespace {

class Settings : public ZRCore::Utils::Singleton<Settings> {
public:
    static inline int s_inits = 0;

protected:
    void Init() override { ++s_inits; }
};

TEST(SingletonTest, FirstAccessMakesTheObjectAndInitialisesItOnce) {
    // Needs a process in which nothing has used Settings yet.
    EXPECT_FALSE(Settings::Exist());
    Settings& settings = Settings::Instance();

    EXPECT_TRUE(Settings::Exist());
    EXPECT_EQ(&Settings::Instance(), &settings);
    EXPECT_EQ(Settings::s_inits, 1);
}

}  // namespace
