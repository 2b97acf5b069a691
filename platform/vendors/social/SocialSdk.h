#pragma once
// The social SDK: initialisation with a completion callback, app activation and app events.
// Nothing is sent: each activation and event is recorded in memory, where the host and tests read
// it, and written to the record file when the host has named one. Initialisation finishes a chosen number of frames after it was asked, successfully unless
// the host chose otherwise. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendors::social {

using ParameterValue = std::variant<std::string, std::int64_t, double>;
using Parameters = std::map<std::string, ParameterValue>;

struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    Parameters parameters;

    friend bool operator==(const AppEvent&, const AppEvent&) = default;
};

class SocialSdk {
public:
    static constexpr int DEFAULT_INIT_DELAY_FRAMES = 1;

    SocialSdk() = delete;

    // onInitComplete runs on the main thread once initialisation has finished, whether or not it
    // succeeded; IsInitialized tells which.
    static void Init(std::function<void()> onInitComplete);
    [[nodiscard]] static bool IsInitialized() noexcept;
    // Before initialisation both are logged and dropped, as the SDK drops them.
    static void ActivateApp();
    static void LogAppEvent(std::string name, std::optional<float> valueToSum, Parameters parameters);

    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();

    // Host side, for the initialisations asked from then on. A negative delay is logged and ignored.
    static void SetInitSucceeds(bool succeeds) noexcept;
    static void SetInitDelayFrames(int frames);
    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // What was asked.
    [[nodiscard]] static int ActivationCount() noexcept;
    [[nodiscard]] static const std::vector<AppEvent>& AppEvents() noexcept;
};

}  // namespace vendors::social
