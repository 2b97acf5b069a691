/*
 * Gives the default answers, which report nothing known: an empty language code, no country from
 * store or network, and neither kind of IDFA available.
 */
#include "sdk/services/Utils/DeviceSettings.h"

namespace ZRCore::Utils {

std::string DeviceSettings::GetLanguageCode() const { return {}; }

std::optional<std::string> DeviceSettings::GetCountryCodeFromAppStore() const { return std::nullopt; }

bool DeviceSettings::IsHardIDFAAvailable() const { return false; }

bool DeviceSettings::IsSoftIDFAAvailable() const { return false; }

std::optional<std::string> DeviceSettings::GetMobileNetworkRegion() const { return std::nullopt; }

}  // namespace ZRCore::Utils
