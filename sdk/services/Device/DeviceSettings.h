#pragma once
// The device's answers about itself (language, countries, keyboards, storage permission, the
// advertising id with the tracking flag) and the one country lookup per start. This base answers
// for a device without plug-ins; AndroidDeviceSettings asks the Java side. Main thread only.
//
// The country lookup (CountryLookup) goes through the request queue of the facade's core part. It
// is made only while no country is stored in the core bucket, and stores only a "country" answered
// as text; a lookup that fails is made again at the next start.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace ZRCore::Utils {

struct InstalledKeyboard {
    std::string languageID;           // a language tag: "en-GB"
    std::string languageDisplayName;  // the language's name in itself: "English"

    friend bool operator==(const InstalledKeyboard&, const InstalledKeyboard&) = default;
};

class DeviceSettings {
public:
    // The identifier, and whether tracking is allowed.
    using AdvertisingIdCallback = std::function<void(const std::string&, bool)>;

    DeviceSettings() = default;
    virtual ~DeviceSettings() = default;
    DeviceSettings(const DeviceSettings&) = delete;
    DeviceSettings& operator=(const DeviceSettings&) = delete;

    // The "country" text of the country lookup's answer; empty when the answer is no JSON object
    // with a text there.
    [[nodiscard]] static std::string CountryCodeOf(std::string_view response);

    [[nodiscard]] static ZRCore::Event<const std::string&>& RecievedCountryCode();
    // Not raised on Android.
    [[nodiscard]] static ZRCore::Event<const std::string&>& RecievedCountryCodeNetwork();
    [[nodiscard]] static ZRCore::Event<bool>& IDFAReceived();

    // Read from the platform once.
    [[nodiscard]] const std::vector<InstalledKeyboard>& GetKeyboards();
    // Calls back at once once the identifier is known; until then every call queues its callback
    // and asks the platform again, and the answer calls every queued callback once.
    void RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    // "en_GB", "zh_Hant": a language, "_" and a region or script.
    [[nodiscard]] virtual std::string GetLanguageCode() const;
    // None while the store cannot tell.
    [[nodiscard]] virtual std::optional<std::string> GetCountryCodeFromAppStore() const;
    // Raises RecievedCountryCode; the product is not used.
    virtual void RequestProductLocale(const std::string& productID);
    // Another platform's country lookup through its network; nothing on Android, whose network
    // country comes with GetMobileNetworkRegion.
    virtual void RequestCountryCodeFromNetwork();
    virtual void RequestStoragePermision(const std::string& title, const std::string& body, const std::string& okay);
    // Another platform's tracking-permission prompt and its answer to the ad networks; Android asks
    // no such permission, so they do nothing.
    virtual void RequestIDFA();
    virtual void SetAdvertiserTrackingEnabled(bool enabled);
    [[nodiscard]] virtual bool IsHardIDFAAvailable() const;
    [[nodiscard]] virtual bool IsSoftIDFAAvailable() const;
    [[nodiscard]] virtual bool HasStoragePermission() const;
    // Another platform's system version, as a number and in short; Android answers 0 and "".
    [[nodiscard]] virtual float OSVersionNumberAsFloat() const;
    [[nodiscard]] virtual std::string ShortOSVersionNumber() const;
    // None while no country is known.
    [[nodiscard]] virtual std::optional<std::string> GetMobileNetworkRegion() const;
    virtual void HandleIDFAResponseReceived(const std::string& status);

    // The country lookup: the stored country when there is one, else a request to the live server,
    // unless one is still waiting for its answer.
    void SendLocationRequest();
    // The platform's answer "<identifier>~<true|false>" (flag in any letter case). An answer
    // without both parts or with another flag is refused (logged): nothing is stored and the
    // queued callbacks keep waiting.
    void HandleAdvertisingIdAnswer(const std::string& result);

protected:
    // The base's one keyboard: {"en_GB", "English"}.
    [[nodiscard]] virtual std::vector<InstalledKeyboard> ReadKeyboards() const;
    // Asks the platform for the advertising identifier; the answer comes to
    // HandleAdvertisingIdAnswer. The base has no one to ask.
    virtual void RequestAdvertisingId() {}

    std::string m_countryCode;

private:
    void LocationRequestSuccess(const std::string& response);
    void LocationRequestError(const std::string& error);

    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    std::vector<AdvertisingIdCallback> m_advertisingIdCallbacks;  // waiting for the identifier
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
    bool m_lookupInFlight = false;
    // The queue's callbacks reach this object only while it lives.
    std::shared_ptr<DeviceSettings*> m_self = std::make_shared<DeviceSettings*>(this);
};

}  // namespace ZRCore::Utils
