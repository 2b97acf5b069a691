#pragma once
// Key constants that know their kind. A marker names the kind stored under a key and whether a
// sub-key is appended to it; a bucket declares each value key as a ValueKey of its marker:
//
//     static constexpr SaveData::ValueKey<KeyInt> BOOT_COUNT{"stats_boot_count"};
//     static constexpr SaveData::ValueKey<SubkeyBool> AGREED{"agreed_"};
//
// and reads and writes it through BucketBase's Get, Set and IncrementAndSet, whose value type
// and sub-key argument follow from the marker. A ValueKey is still its key text wherever a text
// is expected.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZRCore {

namespace SaveData {

// Value is the C++ type read and written; text is optional since a text key may hold none.
template <typename T, bool HasSubkey>
struct KeyMarker {
    using Value = T;
    static constexpr bool HAS_SUBKEY = HasSubkey;
};

}  // namespace SaveData

struct KeyInt : SaveData::KeyMarker<std::int32_t, false> {};
struct SubkeyInt : SaveData::KeyMarker<std::int32_t, true> {};
struct KeyFloat : SaveData::KeyMarker<float, false> {};
struct SubkeyFloat : SaveData::KeyMarker<float, true> {};
struct KeyLong : SaveData::KeyMarker<std::int64_t, false> {};
struct SubkeyLong : SaveData::KeyMarker<std::int64_t, true> {};
struct KeyBool : SaveData::KeyMarker<bool, false> {};
struct SubkeyBool : SaveData::KeyMarker<bool, true> {};
struct KeyString : SaveData::KeyMarker<std::optional<std::string>, false> {};
struct SubkeyString : SaveData::KeyMarker<std::optional<std::string>, true> {};
template <typename T>
struct KeyList : SaveData::KeyMarker<std::vector<T>, false> {};
template <typename T>
struct SubkeyList : SaveData::KeyMarker<std::vector<T>, true> {};
template <typename K, typename V>
struct KeyDictionary : SaveData::KeyMarker<std::map<K, V>, false> {};
template <typename K, typename V>
struct SubkeyDictionary : SaveData::KeyMarker<std::map<K, V>, true> {};

namespace SaveData {

template <typename Marker>
concept MarkerWithoutSubkey = !Marker::HAS_SUBKEY;
template <typename Marker>
concept MarkerWithSubkey = Marker::HAS_SUBKEY;

template <typename Marker>
struct ValueKey {
    using Value = typename Marker::Value;
    static constexpr bool HAS_SUBKEY = Marker::HAS_SUBKEY;

    std::string_view key;

    constexpr operator std::string_view() const noexcept { return key; }
};

}  // namespace SaveData

}  // namespace ZRCore
