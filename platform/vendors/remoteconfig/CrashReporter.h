#pragma once
// The vendor's crash reporting. Nothing is uploaded: each call is recorded in memory, where tests
// read it, and appended to the call log file when the host has named one. Safe from any thread,
// as crash reporting is called from wherever a fault is noticed.

#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vendors::remoteconfig {

// A custom key as it was written; a value of none is kept as none.
struct CustomKeyWrite {
    std::string key;
    std::optional<std::string> value;

    bool operator==(const CustomKeyWrite&) const = default;
};

struct ReportedException {
    std::string type;
    std::string message;

    bool operator==(const ReportedException&) const = default;
};

class CrashReporter {
public:
    CrashReporter() = delete;

    static void SetCollectionEnabled(bool enabled);
    static void SetUserId(std::string userId);
    static void SetCustomKey(std::string key, std::optional<std::string> value);
    static void Log(std::string text);
    // A non-fatal report.
    static void LogException(const std::exception& exception);

    // What was asked, for tests and the host.
    [[nodiscard]] static bool IsCollectionEnabled();
    [[nodiscard]] static std::string UserId();
    // Every write in order, and the last value of each key.
    [[nodiscard]] static std::vector<CustomKeyWrite> KeyWrites();
    [[nodiscard]] static std::map<std::string, std::optional<std::string>> CustomKeys();
    [[nodiscard]] static std::vector<std::string> Logs();
    [[nodiscard]] static std::vector<ReportedException> Exceptions();

    // None (the default) keeps the calls in memory only.
    static void SetLogFile(std::optional<std::filesystem::path> file);
};

}  // namespace vendors::remoteconfig
