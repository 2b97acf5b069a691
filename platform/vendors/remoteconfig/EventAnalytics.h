#pragma once
// The vendor's event analytics. Nothing is sent: each call is appended to the record file when the
// host has named one, and the latest events stay in memory, where tests read them. Safe from any
// thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendors::remoteconfig {

using ParameterValue = std::variant<std::string, double, std::int64_t>;

struct Parameter {
    std::string name;
    ParameterValue value;

    bool operator==(const Parameter&) const = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const LoggedEvent&) const = default;
};

class EventAnalytics {
public:
    // The standard parameter names of an ad impression.
    static constexpr std::string_view PARAMETER_AD_PLATFORM = "ad_platform";
    static constexpr std::string_view PARAMETER_AD_SOURCE = "ad_source";
    static constexpr std::string_view PARAMETER_AD_UNIT_NAME = "ad_unit_name";
    static constexpr std::string_view PARAMETER_AD_FORMAT = "ad_format";
    static constexpr std::string_view PARAMETER_VALUE = "value";
    static constexpr std::string_view PARAMETER_CURRENCY = "currency";

    EventAnalytics() = delete;

    static void SetUserProperty(std::string name, std::string value);
    static void LogEvent(std::string name, std::vector<Parameter> parameters = {});

    // What was asked, for tests and the host.
    [[nodiscard]] static std::map<std::string, std::string> UserProperties();
    // The latest events (RecentRecords), oldest first.
    [[nodiscard]] static std::vector<LoggedEvent> Events();

    // A new record file (VendorRecordFile); none, the default, writes no file.
    static void SetRecordFile(std::optional<std::filesystem::path> file);
    // Host side: everything forgotten, as a new process finds it (VendorStandIns).
    static void HostReset();
};

}  // namespace vendors::remoteconfig
