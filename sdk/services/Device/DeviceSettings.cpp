/*
 * Holds the platform-neutral device settings: fixed or empty answers that a platform class
 * overrides, plus the shared handling of keyboards, advertising id and country. Keyboards and
 * advertising id are fetched on demand and then kept in the object. The country comes from the
 * save data or, failing that, from one server lookup whose answer is saved and announced. Both
 * asynchronous paths end in a handler here that updates the members before it tells anyone.
 */
#include "sdk/services/Device/DeviceSettings.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Device/CountryLookup.h"

namespace ZRCore::Utils {
namespace {

using Debugging::Debugger;
using SaveData::BucketCore;

constexpr std::string_view DEFAULT_LANGUAGE_CODE = "en_GB";
constexpr char ADVERTISING_ID_SEPARATOR = '~';

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts are needed because tolower is undefined for negative values, which a plain
        // char can hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The whole text has to match: "True" is true, while "1", "true " and an empty text give no value.
[[nodiscard]] std::optional<bool> ParseBoolean(std::string_view text) noexcept {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace

ZRCore::Event<const std::string&>& DeviceSettings::RecievedCountryCode() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<const std::string&>& DeviceSettings::RecievedCountryCodeNetwork() {
    static ZRCore::Event<const std::string&> s_event;
    return s_event;
}

ZRCore::Event<bool>& DeviceSettings::IDFAReceived() {
    static ZRCore::Event<bool> s_event;
    return s_event;
}

const std::vector<InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    // The optional records that the list was read, so an empty list is kept too. Keyboards added
    // later do not show up in this object.
    if (!m_keyboards) m_keyboards = ReadKeyboards();
    return *m_keyboards;
}

std::vector<InstalledKeyboard> DeviceSettings::ReadKeyboards() const { return {{"en_GB", "English"}}; }

void DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    // A known id is answered before this method returns, so a caller must be ready for its
    // callback at once.
    if (!m_advertisingId.empty()) {
        if (callback) callback(m_advertisingId, m_isTrackingAllowed);
        return;
    }
    // Stored before the request goes out, so an answer that comes immediately still finds it. One
    // answer serves all the callbacks waiting by then.
    if (callback) m_advertisingIdCallbacks.push_back(std::move(callback));
    RequestAdvertisingId();
}

void DeviceSettings::HandleAdvertisingIdAnswer(const std::string& result) {
    const std::string_view answer(result);
    const std::size_t separator = answer.find(ADVERTISING_ID_SEPARATOR);
    // No separator leaves no flag; parts after the second are dropped, as the plug-in sends none.
    const std::string_view rest =
        separator == std::string_view::npos ? std::string_view() : answer.substr(separator + 1);
    // For "abc~true~x" the separator is at 3, rest is "true~x" and the flag text is "true". With
    // no separator the text is empty, which ParseBoolean rejects.
    const std::optional<bool> trackingAllowed = ParseBoolean(rest.substr(0, rest.find(ADVERTISING_ID_SEPARATOR)));
    if (!trackingAllowed) {
        Debugger::Error("_OnAdvertisingIDReceived() - the answer is not \"<identifier>~<true|false>\": " + result);
        return;
    }
    // The separator exists here, since an answer without one has already been refused. An empty
    // identifier, as in "~false", is passed on but does not count as known, so the next call asks
    // again.
    m_advertisingId = result.substr(0, separator);
    m_isTrackingAllowed = *trackingAllowed;
    // Taken out first: a callback may ask again, and is then answered at once.
    for (const AdvertisingIdCallback& callback : std::exchange(m_advertisingIdCallbacks, {}))
        callback(m_advertisingId, m_isTrackingAllowed);
}

std::string DeviceSettings::GetLanguageCode() const { return std::string(DEFAULT_LANGUAGE_CODE); }

std::optional<std::string> DeviceSettings::GetCountryCodeFromAppStore() const { return std::nullopt; }

// Answers with a fixed country, and before returning, so subscribe first.
void DeviceSettings::RequestProductLocale(const std::string& /*productID*/) { RecievedCountryCode().Invoke("GB"); }

void DeviceSettings::RequestStoragePermision(const std::string& /*title*/, const std::string& /*body*/,
                                             const std::string& /*okay*/) {}

void DeviceSettings::RequestCountryCodeFromNetwork() {}

void DeviceSettings::RequestIDFA() {}

void DeviceSettings::SetAdvertiserTrackingEnabled(bool /*enabled*/) {}

float DeviceSettings::OSVersionNumberAsFloat() const { return 0.0f; }

std::string DeviceSettings::ShortOSVersionNumber() const { return {}; }

bool DeviceSettings::IsHardIDFAAvailable() const { return false; }

bool DeviceSettings::IsSoftIDFAAvailable() const { return false; }

bool DeviceSettings::HasStoragePermission() const { return false; }

std::optional<std::string> DeviceSettings::GetMobileNetworkRegion() const {
    if (m_countryCode.empty()) return std::nullopt;
    return m_countryCode;
}

void DeviceSettings::HandleIDFAResponseReceived(const std::string& /*status*/) {}

// Makes the country known: a saved one is used without a request, and while a lookup is under way
// a further call adds no second one.
void DeviceSettings::SendLocationRequest() {
    m_countryCode = BucketCore::CountryCode().value_or(std::string());
    if (!m_countryCode.empty() || m_lookupInFlight) return;
    Umbrella::CoreAccess* core = Umbrella::Core();
    // Leaves before the flag is set, so a later call can try again.
    if (core == nullptr) {
        Debugger::Error("SendLocationRequest() - the facade's core part is missing: no country lookup");
        return;
    }
    // Set before the request is handed over: the queue calls the error callback of a refused
    // request at once, and setting the flag afterwards would undo its reset and block later
    // lookups.
    m_lookupInFlight = true;
    // The request can outlive these settings, so its callbacks hold only a weak pointer; once the
    // target is gone, lock() gives null and the answer is dropped.
    const std::weak_ptr<DeviceSettings*> self = m_self;
    core->AddNewCoreServerRequest(CountryLookup::Build(
        [self](const std::string& response) {
            if (const auto settings = self.lock()) (*settings)->LocationRequestSuccess(response);
        },
        [self](const std::string& error) {
            if (const auto settings = self.lock()) (*settings)->LocationRequestError(error);
        }));
}

// Yields "GB" for {"country":"GB"}, and an empty text when the answer is no object, has no such
// member or holds something other than a string there. The pointers lead into the local answer, so
// the text is returned as a copy.
std::string DeviceSettings::CountryCodeOf(std::string_view response) {
    const JsonValue answer = JsonSerializer::JsonDecode(response);
    const JsonObject* members = answer.As<JsonObject>();
    const JsonValue* country = members ? members->Find("country") : nullptr;
    const std::string* countryText = country ? country->As<std::string>() : nullptr;
    return countryText ? *countryText : std::string();
}

void DeviceSettings::LocationRequestSuccess(const std::string& response) {
    // Cleared first, so that whatever the answer holds, a later call can look up again.
    m_lookupInFlight = false;
    m_countryCode = CountryCodeOf(response);
    const std::string line = "LocationRequestSuccess() countryCode: " + m_countryCode;
    Debugger::Log(line, SharedSystems::CORE);
    // An answer without a country is neither saved nor announced, which leaves the next
    // SendLocationRequest free to ask again.
    if (m_countryCode.empty()) return;
    // Stored before the event, so that a subscriber that throws cannot lose the country.
    BucketCore::SetCountryCode(m_countryCode);
    Events::CoreEvents::SendOnCountryCodeReceived(m_countryCode);
    Debugger::Log(line, SharedSystems::CORE);
}

// The country stays empty and no event is raised, so subscribers do not learn of the failure.
// Nothing is retried here; another SendLocationRequest starts a new lookup.
void DeviceSettings::LocationRequestError(const std::string& error) {
    m_lookupInFlight = false;
    Debugger::Log("LocationRequestError() - " + error, SharedSystems::CORE);
}

}  // namespace ZRCore::Utils
