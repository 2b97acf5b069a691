#include "platform/vendors/attribution/AttributionSdk.h"

#include <utility>

namespace vendors::attribution {
namespace {

std::string& DeviceId() {
    static std::string s_deviceId;
    return s_deviceId;
}

}  // namespace

std::string AttributionSdk::GetDeviceId() { return DeviceId(); }

void AttributionSdk::SetDeviceId(std::string deviceId) { DeviceId() = std::move(deviceId); }

}  // namespace vendors::attribution
