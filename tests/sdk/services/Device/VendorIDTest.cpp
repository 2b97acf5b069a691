/*
 * Checks where the vendor id comes from: the stored one first, then the device identifier, then a
 * random id, with whichever is chosen stored for later calls. Each test runs on real save buckets
 * reached through the umbrella, and changes the device identifier by applying a device profile.
 * The stored value is read back beside the returned one, so an id that is returned but not stored
 * fails.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/SystemInfo.h"
#include "sdk/core/SaveData/BucketDevice.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Device/VendorID.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRCore::Utils {
namespace {

using SaveData::BucketDevice;

// "random" plus 26 upper-case hex digits makes the 32 characters checked below.
const std::regex RANDOM_ID("random[0-9A-F]{26}");

class VendorIDTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_manager.Initialise(nullptr, {}, nullptr);
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    }
    static void SetDeviceIdentifier(std::string identifier) {
        engine::DeviceProfile profile;
        profile.m_deviceUniqueIdentifier = std::move(identifier);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    }

    SaveData::SaveDataManager m_manager;
};

TEST_F(VendorIDTest, AStoredIdIsReturnedUnchanged) {
    BucketDevice::SetVendorId("stored-id");
    EXPECT_EQ(VendorID::get(), "stored-id");
    EXPECT_EQ(BucketDevice::VendorId(), "stored-id");
}

TEST_F(VendorIDTest, TheDeviceIdentifierIsStoredOnFirstUseAndKept) {
    const std::string device = engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(VendorID::get(), device);
    EXPECT_EQ(BucketDevice::VendorId(), device);

    ASSERT_NO_FATAL_FAILURE(SetDeviceIdentifier("another-device"));
    // The stored id wins over the device's new identifier.
    EXPECT_EQ(VendorID::get(), device);
}

class VendorIDWithoutDeviceIdentifierTest : public VendorIDTest, public testing::WithParamInterface<const char*> {};

TEST_P(VendorIDWithoutDeviceIdentifierTest, ARandomIdIsMadeOnceAndKept) {
    ASSERT_NO_FATAL_FAILURE(SetDeviceIdentifier(GetParam()));

    const std::string first = VendorID::get();
    EXPECT_TRUE(std::regex_match(first, RANDOM_ID)) << first;
    EXPECT_EQ(BucketDevice::VendorId(), first);
    // Two random ids differ, so an equal second answer shows that the stored one was read.
    EXPECT_EQ(VendorID::get(), first);
}

// Both the text "n/a" and an empty identifier count as having none.
INSTANTIATE_TEST_SUITE_P(Identifiers, VendorIDWithoutDeviceIdentifierTest, testing::Values("n/a", ""),
                         [](const auto& info) { return info.index == 0 ? "NotAvailable" : "Empty"; });

TEST_F(VendorIDTest, RandomIdsAre32CharactersStartingWithRandomAndDiffer) {
    const std::string first = VendorID::GetRandomVendorID();
    const std::string second = VendorID::GetRandomVendorID();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(std::regex_match(first, RANDOM_ID)) << first;
    EXPECT_TRUE(std::regex_match(second, RANDOM_ID)) << second;
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace ZRCore::Utils
