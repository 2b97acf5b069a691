/*
 * Keeps one permission flag in memory and, once a file is named, mirrors each change to it as one
 * of two fixed words. KeepPermissionIn replaces the flag with what the file holds.
 */
#include "platform/android/PushNotificationManager.h"

#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/os/Files.h"

namespace platform::android {
namespace {

constexpr const char* GRANTED = "granted";
constexpr const char* NOT_GRANTED = "not granted";

bool s_granted = false;
std::optional<std::filesystem::path> s_file;

}  // namespace

bool PushNotificationManager::HasNotificationPermission(const Activity& /*activity*/) noexcept { return s_granted; }

void PushNotificationManager::SetNotificationPermission(bool granted) {
    s_granted = granted;
    // The flag is already changed by now, so a failed write is logged and the new answer still
    // holds for this run.
    if (s_file && !Files::WriteAllTextAtomic(*s_file, granted ? GRANTED : NOT_GRANTED))
        engine::Debug::LogError("PushNotificationManager: the notification permission could not be kept in " +
                                s_file->string());
}

void PushNotificationManager::KeepPermissionIn(std::optional<std::filesystem::path> file) {
    s_file = std::move(file);
    if (!s_file) return;
    const std::optional<std::string> kept = Files::ReadAllText(*s_file);
    // An empty optional equals no text, so an unreadable file gives false without the warning
    // below.
    s_granted = kept == GRANTED;
    if (kept && *kept != GRANTED && *kept != NOT_GRANTED)
        engine::Debug::LogWarning("PushNotificationManager: " + s_file->string() +
                                  " holds no answer; the permission counts as not granted");
}

}  // namespace platform::android
