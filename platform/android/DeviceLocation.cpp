/*
 * Reads the applied profile afresh on each query, so a changed profile shows in the next answer. A
 * permission request only records its texts and leaves the result of CheckWriteExternalPermission
 * as it was.
 */
#include "platform/android/DeviceLocation.h"

#include <utility>

#include "platform/engine/Application.h"

namespace platform::android {
namespace {

// Built on first use and kept for the life of the process; nothing here clears it.
std::vector<DeviceLocation::StoragePermissionRequest>& Requests() noexcept {
    static std::vector<DeviceLocation::StoragePermissionRequest> s_requests;
    return s_requests;
}

}  // namespace

std::string DeviceLocation::GetLanguageCode() { return engine::Application::profile().m_languageTag; }

std::string DeviceLocation::GetCountryBasedOnSimCardOrNetwork() {
    return engine::Application::profile().m_networkCountry;
}

std::int32_t DeviceLocation::GetNumKeyboards() {
    return static_cast<std::int32_t>(engine::Application::profile().m_keyboardLanguages.size());
}

std::string DeviceLocation::GetKeyboardLanguage(std::int32_t index) {
    const auto& languages = engine::Application::profile().m_keyboardLanguages;
    // With two keyboards, 0 and 1 are answered, while -1 and 2 give an empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) return {};
    return languages[static_cast<std::size_t>(index)];
}

bool DeviceLocation::CheckWriteExternalPermission() { return engine::Application::profile().m_storagePermission; }

void DeviceLocation::RequestWriteExternalStoragePermission(std::string title, std::string body, std::string okay) {
    Requests().push_back({std::move(title), std::move(body), std::move(okay)});
}

// This is the live list, not a copy: a later request shows up in it and may invalidate iterators
// and references to its elements.
const std::vector<DeviceLocation::StoragePermissionRequest>& DeviceLocation::StoragePermissionRequests() noexcept {
    return Requests();
}

}  // namespace platform::android
