#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/BucketKeyAccessors.h"

namespace ZRCore::SaveData {

// What the analytics manager has sent once per install.
class BucketAnalytics final : public BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_ANALYTICS";

    ZR_BUCKET_KEY(KeyBool, SENT_PLAYER_INSTALL_EVENT, "sent_player_install_event", SentPlayerInstallEvent)

    // The registered instance; null until the save data manager has registered it.
    [[nodiscard]] static BucketAnalytics* GetBucket();

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return true; }

private:
    static BucketAnalytics* s_bucketanalytics;
};

}  // namespace ZRCore::SaveData
