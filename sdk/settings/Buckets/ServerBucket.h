#pragma once

#include <string_view>

#include "sdk/core/SaveData/BucketBase.h"

namespace ZRServer::Buckets {

// The backend client's bucket: the segment id and the auth token, kept on the device only.
class ServerBucket final : public ZRCore::SaveData::BucketBase {
public:
    static constexpr std::string_view BUCKET_KEY = "BUCKET_SERVER";
    static constexpr std::string_view GAME_SEGMENT_ID = "game_segment_id";
    static constexpr std::string_view AUTH_PREFS_KEY = "auth_token";

    [[nodiscard]] std::string_view GetBucketKey() const override { return BUCKET_KEY; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};

}  // namespace ZRServer::Buckets
