#pragma once
// The phone the headless engine pretends to be: what Application and Screen answer. The host
// builds one (or reads one from a file) and hands it to Application::ApplyProfile; the defaults
// describe a common mid-range phone in portrait.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/maths/Rect.h"
#include "platform/engine/records/Reflection.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceProfile {
    std::string m_version = "1.0.0";
    std::string m_identifier = "com.zarrow.patrol";
    RuntimePlatform m_platform = RuntimePlatform::Android;
    int m_screenWidth = 1080;
    int m_screenHeight = 2340;
    float m_dpi = 420.0f;
    // Pixels, y from the bottom edge: the default leaves out an 80 px notch at the top.
    Rect m_safeArea{0.0f, 0.0f, 1080.0f, 2260.0f};
    int m_refreshRate = 60;
    std::string m_systemLanguage = "English";
    std::string m_deviceModel = "Reference Phone";
    // The engine answers "n/a" where the platform gives no identifier.
    std::string m_deviceUniqueIdentifier = "5e3b1c0a9d2f4e6b8a7c1d3e5f7a9b0c";
    std::string m_operatingSystem = "Android OS 13 / API-33";
    int m_systemMemorySize = 4096;  // MB
    NetworkReachability m_internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // What the Android side's plug-ins answer (platform/android/).
    std::string m_languageTag = "en-GB";  // the device language, as a language tag
    std::string m_networkCountry = "GB";  // of the SIM card, else of the mobile network
    std::string m_storeCountry = "GB";    // of the app store account
    std::vector<std::string> m_keyboardLanguages{"en_GB"};
    bool m_storagePermission = false;
    std::string m_advertisingId = "5f0c7c58-3a6e-4d1b-9a2e-8b7d6c5e4f30";
    bool m_advertisingTrackingEnabled = true;

    // What makes the profile unusable, or nothing when every value can be applied.
    [[nodiscard]] std::optional<std::string> Problem() const;

    ZR_FIELDS(m_version, m_identifier, m_platform, m_screenWidth, m_screenHeight, m_dpi, m_safeArea, m_refreshRate,
              m_systemLanguage, m_deviceModel, m_deviceUniqueIdentifier, m_operatingSystem, m_systemMemorySize,
              m_internetReachability, m_languageTag, m_networkCountry, m_storeCountry, m_keyboardLanguages,
              m_storagePermission, m_advertisingId, m_advertisingTrackingEnabled)
};

}  // namespace engine
