#include "sdk/services/Device/VendorID.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/engine/Format.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/maths/Random.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketDevice.h"
#include "sdk/services/Crypto/Encryption.h"

namespace ZRCore::Utils {
namespace {

// What the engine answers where the platform gives no identifier.
constexpr std::string_view NO_DEVICE_IDENTIFIER = "n/a";
constexpr std::string_view RANDOM_PREFIX = "random";
constexpr std::size_t VENDOR_ID_LENGTH = 32;

}  // namespace

std::string VendorID::get() {
    using SaveData::BucketDevice;
    // An empty id would identify nothing, so it counts as none, stored or given by the device.
    if (std::optional<std::string> stored = BucketDevice::VendorId(); stored && !stored->empty()) return *stored;
    std::string vendorId = engine::SystemInfo::deviceUniqueIdentifier();
    if (vendorId.empty() || vendorId == NO_DEVICE_IDENTIFIER) vendorId = GetRandomVendorID();
    BucketDevice::SetVendorId(vendorId);
    return vendorId;
}

std::string VendorID::GetRandomVendorID() {
    const std::string seed = ToString(TimeUtils::GetEpochTimeMills()) + ToString(Random::value());
    std::string vendorId = std::string(RANDOM_PREFIX) + Encryption::CalculateMD5Hash(seed);
    vendorId.resize(VENDOR_ID_LENGTH);
    return vendorId;
}

}  // namespace ZRCore::Utils
