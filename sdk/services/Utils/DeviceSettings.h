#pragma once

#include <optional>
#include <string>

namespace ZRCore::Utils {

// The device's answers about itself: language, network and store countries, tracking prompts.
class DeviceSettings {
public:
    virtual ~DeviceSettings() = default;

    [[nodiscard]] virtual std::string GetLanguageCode() const;
    // None while the store cannot tell.
    [[nodiscard]] virtual std::optional<std::string> GetCountryCodeFromAppStore() const;
    [[nodiscard]] virtual bool IsHardIDFAAvailable() const;
    [[nodiscard]] virtual bool IsSoftIDFAAvailable() const;
    // None while no country is known.
    [[nodiscard]] virtual std::optional<std::string> GetMobileNetworkRegion() const;
};

}  // namespace ZRCore::Utils
