// Fuzz target of a bucket's typed reads over a key table from a stored text: whatever kind or
// range each stored value has, every read answers a value (the default for a wrong kind) without
// a crash, leak or undefined behaviour, and a value written back reads as written.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzRequire.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/SaveData/BucketBase.h"

namespace {
using ZRCore::SaveData::BucketBase;
using ZRCore::SaveData::BucketDecodeException;

class FuzzBucket final : public BucketBase {
public:
    [[nodiscard]] std::string_view GetBucketKey() const override { return "FUZZ"; }
    [[nodiscard]] bool IsStoredInCloud() const override { return false; }
};

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "BucketTypedReadsFuzz", what); }

// The stored key table's member names, read back from the bucket's own text.
[[nodiscard]] std::vector<std::string> Keys(const BucketBase& bucket) {
    std::vector<std::string> keys;
    const ZRCore::Utils::JsonObject table = ZRCore::SaveData::BucketEnvelope::DecodeTable(bucket.ToJson());
    for (const auto& member : table) keys.emplace_back(member.key);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PlayerPrefs::Close();
    FuzzBucket bucket;
    try {
        bucket.FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const BucketDecodeException&) {
        return 0;
    }
    for (const std::string& key : Keys(bucket)) {
        static_cast<void>(bucket.GetInt(key, -1));
        static_cast<void>(bucket.GetFloat(key, -1.0f));
        static_cast<void>(bucket.GetBool(key, false));
        static_cast<void>(bucket.GetString(key, "default"));
        static_cast<void>(bucket.GetString(key, std::nullopt));
        static_cast<void>(bucket.GetLong(key, -1));
        static_cast<void>(bucket.GetList<int>(key));
        static_cast<void>(bucket.GetList<std::string>(key));
        static_cast<void>((bucket.GetDictionary<std::string, int>(key)));
        const std::int32_t incremented = bucket.IncrementAndSetInt(key, 1);
        Require(bucket.GetInt(key, 0) == incremented, "an incremented int does not read back");
        bucket.SetLong(key, -9);
        Require(bucket.GetLong(key, 0) == -9, "a long does not read back");
    }
    return 0;
}
