#include "platform/vendors/remoteconfig/EventAnalytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/vendors/RecentRecords.h"
#include "platform/vendors/VendorRecordFile.h"
#include "platform/vendors/remoteconfig/LockedRecord.h"

namespace vendors::remoteconfig {
namespace {

using nlohmann::json;

struct Record {
    std::map<std::string, std::string> userProperties;
    RecentRecords<LoggedEvent> events;
    VendorRecordFile file;
};

template <typename Use>
auto WithRecord(Use use) {
    return WithLockedRecord<Record>(std::move(use));
}

}  // namespace

void EventAnalytics::SetUserProperty(std::string name, std::string value) {
    WithRecord([&](Record& record) {
        record.file.Append({{"call", "SetUserProperty"}, {"name", name}, {"value", value}});
        record.userProperties.insert_or_assign(std::move(name), std::move(value));
    });
}

void EventAnalytics::LogEvent(std::string name, std::vector<Parameter> parameters) {
    json values = json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    WithRecord([&](Record& record) {
        record.file.Append({{"call", "LogEvent"}, {"name", name}, {"parameters", std::move(values)}});
        record.events.Add({std::move(name), std::move(parameters)});
    });
}

std::map<std::string, std::string> EventAnalytics::UserProperties() {
    return WithRecord([](const Record& record) { return record.userProperties; });
}

std::vector<LoggedEvent> EventAnalytics::Events() {
    return WithRecord([](const Record& record) { return record.events.Items(); });
}

void EventAnalytics::SetRecordFile(std::optional<std::filesystem::path> file) {
    WithRecord([&file](Record& record) { record.file.Open(std::move(file)); });
}


void EventAnalytics::HostReset() { StartLockedRecordAnew<Record>(); }

}  // namespace vendors::remoteconfig
