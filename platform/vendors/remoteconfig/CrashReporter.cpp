#include "platform/vendors/remoteconfig/CrashReporter.h"

#include <mutex>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/TypeName.h"
#include "platform/vendors/remoteconfig/CallLogFile.h"
#include "platform/vendors/remoteconfig/LockedRecord.h"

namespace vendors::remoteconfig {
namespace {

using nlohmann::json;

struct Record {
    std::mutex mutex;
    bool collectionEnabled = false;
    std::string userId;
    std::vector<CustomKeyWrite> keyWrites;
    std::vector<std::string> logs;
    std::vector<ReportedException> exceptions;
    CallLogFile file;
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
        record.keyWrites.push_back({std::move(key), std::move(value)});
    });
}

void CrashReporter::Log(std::string text) {
    WithRecord([&text](Record& record) {
        record.file.Append({{"call", "Log"}, {"text", text}});
        record.logs.push_back(std::move(text));
    });
}

void CrashReporter::LogException(const std::exception& exception) {
    ReportedException report{engine::FullTypeName(typeid(exception)), exception.what()};
    WithRecord([&report](Record& record) {
        record.file.Append({{"call", "LogException"}, {"type", report.type}, {"message", report.message}});
        record.exceptions.push_back(std::move(report));
    });
}

bool CrashReporter::IsCollectionEnabled() {
    return WithRecord([](const Record& record) { return record.collectionEnabled; });
}

std::string CrashReporter::UserId() {
    return WithRecord([](const Record& record) { return record.userId; });
}

std::vector<CustomKeyWrite> CrashReporter::KeyWrites() {
    return WithRecord([](const Record& record) { return record.keyWrites; });
}

std::map<std::string, std::optional<std::string>> CrashReporter::CustomKeys() {
    return WithRecord([](const Record& record) {
        std::map<std::string, std::optional<std::string>> keys;
        for (const CustomKeyWrite& write : record.keyWrites) keys.insert_or_assign(write.key, write.value);
        return keys;
    });
}

std::vector<std::string> CrashReporter::Logs() {
    return WithRecord([](const Record& record) { return record.logs; });
}

std::vector<ReportedException> CrashReporter::Exceptions() {
    return WithRecord([](const Record& record) { return record.exceptions; });
}

void CrashReporter::SetLogFile(std::optional<std::filesystem::path> file) {
    WithRecord([&file](Record& record) { record.file.SetPath(std::move(file)); });
}

}  // namespace vendors::remoteconfig
