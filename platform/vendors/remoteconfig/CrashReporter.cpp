#include "platform/vendors/remoteconfig/CrashReporter.h"

#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/TypeName.h"
#include "platform/vendors/RecentRecords.h"
#include "platform/vendors/VendorRecordFile.h"
#include "platform/vendors/remoteconfig/LockedRecord.h"

namespace vendors::remoteconfig {
namespace {

using nlohmann::json;

struct Record {
    bool collectionEnabled = false;
    std::string userId;
    std::map<std::string, std::optional<std::string>> customKeys;
    RecentRecords<CustomKeyWrite> keyWrites;
    RecentRecords<std::string> logs;
    RecentRecords<ReportedException> exceptions;
    VendorRecordFile file;
};

template <typename Use>
auto WithRecord(Use use) {
    return WithLockedRecord<Record>(std::move(use));
}

}  // namespace

void CrashReporter::SetCollectionEnabled(bool enabled) {
    WithRecord([enabled](Record& record) {
        record.file.Append({{"call", "SetCollectionEnabled"}, {"enabled", enabled}});
        record.collectionEnabled = enabled;
    });
}

void CrashReporter::SetUserId(std::string userId) {
    WithRecord([&userId](Record& record) {
        record.file.Append({{"call", "SetUserId"}, {"userId", userId}});
        record.userId = std::move(userId);
    });
}

void CrashReporter::SetCustomKey(std::string key, std::optional<std::string> value) {
    WithRecord([&](Record& record) {
        record.file.Append({{"call", "SetCustomKey"}, {"key", key}, {"value", value ? json(*value) : json(nullptr)}});
        record.customKeys.insert_or_assign(key, value);
        record.keyWrites.Add({std::move(key), std::move(value)});
    });
}

void CrashReporter::Log(std::string text) {
    WithRecord([&text](Record& record) {
        record.file.Append({{"call", "Log"}, {"text", text}});
        record.logs.Add(std::move(text));
    });
}

void CrashReporter::LogException(const std::exception& exception) {
    ReportedException report{engine::FullTypeName(typeid(exception)), exception.what()};
    WithRecord([&report](Record& record) {
        record.file.Append({{"call", "LogException"}, {"type", report.type}, {"message", report.message}});
        record.exceptions.Add(std::move(report));
    });
}

bool CrashReporter::IsCollectionEnabled() {
    return WithRecord([](const Record& record) { return record.collectionEnabled; });
}

std::string CrashReporter::UserId() {
    return WithRecord([](const Record& record) { return record.userId; });
}

std::vector<CustomKeyWrite> CrashReporter::KeyWrites() {
    return WithRecord([](const Record& record) { return record.keyWrites.Items(); });
}

std::map<std::string, std::optional<std::string>> CrashReporter::CustomKeys() {
    return WithRecord([](const Record& record) { return record.customKeys; });
}

std::vector<std::string> CrashReporter::Logs() {
    return WithRecord([](const Record& record) { return record.logs.Items(); });
}

std::vector<ReportedException> CrashReporter::Exceptions() {
    return WithRecord([](const Record& record) { return record.exceptions.Items(); });
}

void CrashReporter::SetRecordFile(std::optional<std::filesystem::path> file) {
    WithRecord([&file](Record& record) { record.file.Open(std::move(file)); });
}


void CrashReporter::HostReset() { StartLockedRecordAnew<Record>(); }

}  // namespace vendors::remoteconfig
