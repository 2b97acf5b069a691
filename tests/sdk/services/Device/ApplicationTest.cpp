/*
 * Pins the version text the SDK reports, so changing it means changing this test.
 */
#include <gtest/gtest.h>

#include "sdk/services/Device/Application.h"

namespace ZRCore::Utils {
namespace {

TEST(UtilsApplicationTest, VersionIsTheSdkReleaseText) {
    EXPECT_EQ(Application::GetApplicationVersion(), "2.0.6.4408");
}

}  // namespace
}  // namespace ZRCore::Utils
