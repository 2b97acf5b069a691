#pragma once

#include <string_view>
#include <vector>

#include "sdk/base/Debugging/DebuggerSetting.h"
#include "sdk/core/SaveData/BucketBase.h"

namespace ZRCore::SaveData {

// The logger's per-system switches. No code reads or writes them, and the bucket has no static
// accessors: it is reached through the save data manager like the game's buckets.
class BucketDebug final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_DEBUG";

    // A list of the logger's setting records.
    static constexpr std::string_view DEBUGGER_SETTINGS = "debugger_settings";

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }

    [[nodiscard]] std::vector<Debugging::DebuggerSetting> DebuggerSettings() const {
        return GetList<Debugging::DebuggerSetting>(DEBUGGER_SETTINGS);
    }
    void SetDebuggerSettings(const std::vector<Debugging::DebuggerSetting>& settings) {
        SetList(DEBUGGER_SETTINGS, settings);
    }
};

}  // namespace ZRCore::SaveData
