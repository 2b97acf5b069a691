#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"

// A bucket of car upgrades that nothing stores anything in; not registered.
class BucketCarUpgrades final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "CarUpgradesBucket";

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};
