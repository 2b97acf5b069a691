#include "platform/engine/Application.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Screen.h"
#include "platform/os/Files.h"

namespace engine {
namespace {

struct AppState {
    DeviceProfile profile;
    NetworkReachability reachability = profile.m_internetReachability;
    std::string persistentDataPath = platform::Files::DefaultPersistentDataPath().string();
    std::string temporaryCachePath = platform::Files::DefaultTemporaryCachePath().string();
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool quitDelivered = false;
    bool playing = true;
    bool focused = true;
    bool paused = false;
    std::uint64_t runs = 0;
};

AppState s_app;

// The owner named when one of the host's event handlers throws: the state is recorded all the same.
constexpr std::string_view kApplication = "Application";

}  // namespace

bool Application::ApplyProfile(const DeviceProfile& profile) {
    if (const auto problem = profile.Problem()) {
        Debug::LogError("Device profile not applied: " + *problem + ".");
        return false;
    }
    s_app.profile = profile;
    s_app.reachability = profile.m_internetReachability;
    Screen::Apply(profile);
    return true;
}

const DeviceProfile& Application::profile() noexcept { return s_app.profile; }
const std::string& Application::version() noexcept { return s_app.profile.m_version; }
const std::string& Application::identifier() noexcept { return s_app.profile.m_identifier; }
RuntimePlatform Application::platform() noexcept { return s_app.profile.m_platform; }
const std::string& Application::systemLanguage() noexcept { return s_app.profile.m_systemLanguage; }

const std::string& Application::persistentDataPath() noexcept { return s_app.persistentDataPath; }
const std::string& Application::temporaryCachePath() noexcept { return s_app.temporaryCachePath; }
void Application::SetPersistentDataPath(std::string path) { s_app.persistentDataPath = std::move(path); }
void Application::SetTemporaryCachePath(std::string path) { s_app.temporaryCachePath = std::move(path); }

NetworkReachability Application::internetReachability() noexcept { return s_app.reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) noexcept {
    s_app.reachability = reachability;
}

int Application::targetFrameRate() noexcept { return s_app.targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) noexcept { s_app.targetFrameRate = framesPerSecond; }

void Application::OpenURL(std::string_view url) {
    if (url.empty()) {
        Debug::LogError("Application.OpenURL needs an address; nothing was opened.");
        return;
    }
    s_app.openedUrls.emplace_back(url);
}

const std::vector<std::string>& Application::OpenedUrls() noexcept { return s_app.openedUrls; }

void Application::Quit() noexcept { s_app.quitRequested = true; }
bool Application::IsQuitRequested() noexcept { return s_app.quitRequested; }

bool Application::isFocused() noexcept { return s_app.focused; }
bool Application::isPlaying() noexcept { return s_app.playing; }
bool Application::IsPaused() noexcept { return s_app.paused; }
std::uint64_t Application::runCount() noexcept { return s_app.runs; }

ZRCore::Event<bool>& Application::focusChanged() {
    static ZRCore::Event<bool> event;
    return event;
}

ZRCore::Event<bool>& Application::pauseChanged() {
    static ZRCore::Event<bool> event;
    return event;
}

ZRCore::Event<>& Application::quitting() {
    static ZRCore::Event<> event;
    return event;
}

// Each delivery is raised, even one that repeats the state: the host speaks for the operating
// system, which decides what it reports.
void Application::HostSetFocus(bool focused) {
    s_app.focused = focused;
    Guarded(kApplication, "a focus handler", [focused] { focusChanged().Invoke(focused); });
}

void Application::HostSetPause(bool paused) {
    s_app.paused = paused;
    Guarded(kApplication, "a pause handler", [paused] { pauseChanged().Invoke(paused); });
}

void Application::HostStart() {
    ++s_app.runs;
    s_app.quitRequested = false;
    s_app.quitDelivered = false;
    s_app.playing = true;
    s_app.focused = true;
    s_app.paused = false;
}

void Application::HostQuit() {
    if (std::exchange(s_app.quitDelivered, true)) return;
    Guarded(kApplication, "a quitting handler", [] { quitting().Invoke(); });
    s_app.playing = false;
}

}  // namespace engine
