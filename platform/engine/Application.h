#pragma once
// The running application as the system sees it: identity and platform from the applied
// DeviceProfile, folders and reachability from the host, and the lifecycle the host delivers.
// Main thread only.
//
// Lifecycle: the host reports focus and pause changes through HostSetFocus / HostSetPause, and
// the end of the run through HostQuit; each records the state and raises its event, to which the
// engine subscribes to fan the call out to behaviours. Quit() only records the request: the host
// loop sees IsQuitRequested(), stops running frames and delivers HostQuit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DeviceProfile.h"
#include "platform/engine/Event.h"

namespace engine {

class Application {
public:
    // Applies the profile to Application and Screen. A profile with a Problem() is logged and
    // not applied at all; answers whether it was applied.
    static bool ApplyProfile(const DeviceProfile& profile);
    // The profile last applied (the default one until then): the device facts no facade answers.
    [[nodiscard]] static const DeviceProfile& profile() noexcept;

    [[nodiscard]] static const std::string& version() noexcept;
    [[nodiscard]] static const std::string& identifier() noexcept;
    [[nodiscard]] static RuntimePlatform platform() noexcept;
    [[nodiscard]] static const std::string& systemLanguage() noexcept;

    // The default folders of platform::Files until the host sets others (its data folder option).
    [[nodiscard]] static const std::string& persistentDataPath() noexcept;
    [[nodiscard]] static const std::string& temporaryCachePath() noexcept;
    static void SetPersistentDataPath(std::string path);
    static void SetTemporaryCachePath(std::string path);

    // Starts as the profile's value; the host and tests switch it at any time.
    [[nodiscard]] static NetworkReachability internetReachability() noexcept;
    static void SetInternetReachability(NetworkReachability reachability) noexcept;

    // -1 leaves the rate to the platform. The host decides frame lengths; this is only recorded.
    [[nodiscard]] static int targetFrameRate() noexcept;
    static void SetTargetFrameRate(int framesPerSecond) noexcept;

    // Nothing is launched: every address is recorded, in the order opened.
    static void OpenURL(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls() noexcept;

    static void Quit() noexcept;
    [[nodiscard]] static bool IsQuitRequested() noexcept;

    [[nodiscard]] static bool isFocused() noexcept;
    // True for the whole run; false once the quit has been delivered, so that code running in
    // the teardown can tell.
    [[nodiscard]] static bool isPlaying() noexcept;

    [[nodiscard]] static ZRCore::Event<bool>& focusChanged();
    [[nodiscard]] static ZRCore::Event<bool>& pauseChanged();
    [[nodiscard]] static ZRCore::Event<>& quitting();

    // Host side: the operating system's lifecycle, delivered between frames.
    static void HostSetFocus(bool focused);
    static void HostSetPause(bool paused);
    [[nodiscard]] static bool IsPaused() noexcept;
    // Raises quitting once; later calls do nothing, since a run ends only once.
    static void HostQuit();
    // A new run begins (Engine::Start): playing, focused, no quit requested or delivered.
    static void HostStart();
    // The runs begun so far in this process: 0 before the first, then 1, 2... State that belongs to
    // one run compares it, so that a run begun afterwards starts without it.
    [[nodiscard]] static std::uint64_t runCount() noexcept;
};

}  // namespace engine
