#pragma once
// What a vendor stand-in was asked, as JSON lines {"call": name, arguments...}: the latest ones in
// memory (RecentRecords) for the host and tests, and every one in the record file once the host has
// named one (VendorRecordFile).

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/vendors/RecentRecords.h"
#include "platform/vendors/VendorRecordFile.h"

namespace vendors {

class CallLog {
public:
    void Add(nlohmann::json call);
    // The latest calls named `call`, oldest first.
    [[nodiscard]] std::vector<nlohmann::json> Named(std::string_view call) const;
    void SetRecordFile(std::optional<std::filesystem::path> file) { m_file.Open(std::move(file)); }

private:
    RecentRecords<nlohmann::json> m_calls;
    VendorRecordFile m_file;
};

}  // namespace vendors
