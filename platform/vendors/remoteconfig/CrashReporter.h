#pragma once
// The vendor's crash reporting. Nothing is uploaded: each call is appended to the record file when
// the host has named one, and the latest calls stay in memory, where tests read them. Safe from any
// thread, as crash reporting is called from wherever a fault is noticed.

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
    // The latest writes in order (RecentRecords), and the last value of every key.
    [[nodiscard]] static std::vector<CustomKeyWrite> KeyWrites();
    [[nodiscard]] static std::map<std::string, std::optional<std::string>> CustomKeys();
    [[nodiscard]] static std::vector<std::string> Logs();
    [[nodiscard]] static std::vector<ReportedException> Exceptions();

    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();
};

}  // namespace vendors::remoteconfig
