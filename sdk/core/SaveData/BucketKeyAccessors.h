#pragma once
// Static typed accessors of the SDK's own buckets, one family per value key, so that services
// read and write their values without holding the bucket. Inside a bucket class that declares
// BUCKET_KEY and a static GetBucket():
//
//     ZR_BUCKET_KEY(KeyInt, BOOT_COUNT, "stats_boot_count", BootCount)
//         BOOT_COUNT, BootCount() (read with the kind's empty value as default), GetBootCount(default),
//         SetBootCount(value) and, for int keys only, IncrementAndSetBootCount(increment)
//     ZR_BUCKET_SUBKEY(SubkeyBool, AGREED, "agreed_", Agreed)
//         AGREED, GetAgreed(subKey, default), SetAgreed(subKey, value) and, for int keys only,
//         IncrementAndSetAgreed(subKey, increment)
//
// The value type follows from the key's marker (KeyMarkers.h). Until the save data manager has
// registered the bucket there is none to reach: a read answers its default, a write is dropped and
// an increment answers 0, each with an error logged.

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/engine/Format.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/SaveData/BucketBase.h"
#include "sdk/core/SaveData/KeyMarkers.h"

namespace ZRCore::SaveData::KeyAccess {

template <typename Marker>
concept IntMarker = std::same_as<typename Marker::Value, std::int32_t>;

inline void ReportUnregistered(std::string_view bucketKey, std::string_view key, std::string_view consequence) {
    Debugging::Debugger::Error(Format("Bucket '{0}' is not registered: '{1}' {2}", bucketKey, key, consequence));
}

template <typename Marker, typename... SubKey>
[[nodiscard]] typename Marker::Value Read(const BucketBase* bucket, std::string_view bucketKey,
                                          const ValueKey<Marker>& key, const typename Marker::Value& defaultValue,
                                          SubKey... subKey) {
    if (bucket == nullptr) {
        ReportUnregistered(bucketKey, key, "reads as its default");
        return defaultValue;
    }
    return bucket->Get(key, subKey..., defaultValue);
}

template <typename Marker, typename... SubKey>
void Write(BucketBase* bucket, std::string_view bucketKey, const ValueKey<Marker>& key,
           const typename Marker::Value& value, SubKey... subKey) {
    if (bucket == nullptr) {
        ReportUnregistered(bucketKey, key, "is not stored");
        return;
    }
    bucket->Set(key, subKey..., value);
}

template <IntMarker Marker, typename... SubKey>
std::int32_t IncrementAndSet(BucketBase* bucket, std::string_view bucketKey, const ValueKey<Marker>& key,
                             std::int32_t increment, SubKey... subKey) {
    if (bucket == nullptr) {
        ReportUnregistered(bucketKey, key, "is not stored");
        return 0;
    }
    return bucket->IncrementAndSet(key, subKey..., increment);
}

}  // namespace ZRCore::SaveData::KeyAccess

// IncrementAndSet is a template only so that its constraint can leave it out for other kinds.
#define ZR_BUCKET_KEY(MARKER, CONSTANT, TEXT, NAME)                                                                  \
    static_assert(!MARKER::HAS_SUBKEY, #CONSTANT " has a sub-key: declare it with ZR_BUCKET_SUBKEY");                \
    static constexpr ::ZRCore::SaveData::ValueKey<MARKER> CONSTANT{TEXT};                                            \
    [[nodiscard]] static MARKER::Value NAME() { return Get##NAME({}); }                                              \
    [[nodiscard]] static MARKER::Value Get##NAME(const MARKER::Value& defaultValue) {                                \
        return ::ZRCore::SaveData::KeyAccess::Read(GetBucket(), BUCKET_KEY, CONSTANT, defaultValue);                 \
    }                                                                                                                \
    static void Set##NAME(const MARKER::Value& value) {                                                              \
        ::ZRCore::SaveData::KeyAccess::Write(GetBucket(), BUCKET_KEY, CONSTANT, value);                              \
    }                                                                                                                \
    template <::ZRCore::SaveData::KeyAccess::IntMarker Marker = MARKER>                                              \
    static std::int32_t IncrementAndSet##NAME(std::int32_t increment) {                                              \
        return ::ZRCore::SaveData::KeyAccess::IncrementAndSet<Marker>(GetBucket(), BUCKET_KEY, CONSTANT, increment); \
    }

#define ZR_BUCKET_SUBKEY(MARKER, CONSTANT, TEXT, NAME)                                                              \
    static_assert(MARKER::HAS_SUBKEY, #CONSTANT " has no sub-key: declare it with ZR_BUCKET_KEY");                  \
    static constexpr ::ZRCore::SaveData::ValueKey<MARKER> CONSTANT{TEXT};                                           \
    [[nodiscard]] static MARKER::Value Get##NAME(std::string_view subKey, const MARKER::Value& defaultValue) {      \
        return ::ZRCore::SaveData::KeyAccess::Read(GetBucket(), BUCKET_KEY, CONSTANT, defaultValue, subKey);        \
    }                                                                                                               \
    static void Set##NAME(std::string_view subKey, const MARKER::Value& value) {                                    \
        ::ZRCore::SaveData::KeyAccess::Write(GetBucket(), BUCKET_KEY, CONSTANT, value, subKey);                     \
    }                                                                                                               \
    template <::ZRCore::SaveData::KeyAccess::IntMarker Marker = MARKER>                                             \
    static std::int32_t IncrementAndSet##NAME(std::string_view subKey, std::int32_t increment) {                    \
        return ::ZRCore::SaveData::KeyAccess::IncrementAndSet<Marker>(GetBucket(), BUCKET_KEY, CONSTANT, increment, \
                                                                      subKey);                                      \
    }
