#pragma once
// A save bucket: a table from text key to value, held in memory and stored as one text under the
// bucket's own key in the preferences store (see BucketEnvelope for the stored form).
//
// A value is addressed by a key and an optional sub-key appended to it with no separator
// ("agreed_" + "1.0" is "agreed_1.0"); an empty sub-key leaves the key as it is. The table holds
// ints, floats, texts and null only: a bool is kept as the int 1 or 0, a 64-bit int as its
// decimal text, a list or dictionary as the engine JSON of its holder record.
//
// Reads answer the caller's default for a key that holds another kind, which is logged once per key. Numbers are read by
// value, not by stored kind: the SDK's JSON writer drops the point of a whole float and its
// reader makes long ints 64-bit, so after a restart the float 2.0 is the int 2 and the int
// -2147483648 a 64-bit int; each still reads back as what was written.
//
// Main thread only, like the preferences store.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/records/RecordJson.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Encoding/Compression.h"
#include "sdk/base/Json/JsonValue.h"
#include "sdk/core/SaveData/BucketEnvelope.h"
#include "sdk/core/SaveData/KeyMarkers.h"
#include "sdk/core/SaveData/ListSaveHolder.h"
#include "sdk/core/SaveData/TemplateDictionary.h"

namespace ZRCore::SaveData {

class SaveDataManager;

// A stored bucket text (or a text given to FromJson) that cannot be decoded. The bucket keeps the
// table it had and is not marked changed, so a save leaves the stored text in place until
// something is written to the bucket; a stored one is copied aside first (LoadFromDisk).
class BucketDecodeException : public FormatException {
public:
    BucketDecodeException(std::string_view bucketKey, std::string_view reason)
        : FormatException(Format("Bucket '{0}' could not be decoded: {1}", bucketKey, reason)),
          m_bucketKey(bucketKey),
          m_reason(reason) {}
    [[nodiscard]] const char* TypeName() const noexcept override { return "BucketDecodeException"; }
    [[nodiscard]] const std::string& BucketKey() const noexcept { return m_bucketKey; }
    [[nodiscard]] const std::string& Reason() const noexcept { return m_reason; }

private:
    std::string m_bucketKey;
    std::string m_reason;
};

class BucketBase {
public:
    template <typename T>
    using ListSaveHolder = SaveData::ListSaveHolder<T>;
    template <typename K, typename V>
    using TemplateDictionary = SaveData::TemplateDictionary<K, V>;

    static constexpr std::string_view KEY_APP_VERSION = BucketEnvelope::KEY_APP_VERSION;
    static constexpr std::string_view KEY_COMPRESSED = BucketEnvelope::KEY_COMPRESSED;
    static constexpr std::string_view KEY_DATA = BucketEnvelope::KEY_DATA;
    // Prefixes of the two values kept beside the bucket in the preferences store, each followed
    // by the bucket key.
    static constexpr std::string_view SERVER_VERSION = "server_version";
    static constexpr std::string_view SAVE_TO_SERVER_DIRTY = "save_to_server_dirty";
    // Prefix of the copy of a stored text that could not be decoded, kept so that a person can
    // recover it once the bucket writes its new table over the original.
    static constexpr std::string_view UNREADABLE_COPY = "unreadable_copy_";
    // The largest stored text a bucket reads: a compressed table inflates to at most as much.
    static constexpr std::size_t MAX_STORED_BYTES = Utils::Compression::MAX_DECOMPRESSED_BYTES;
    // The largest text value a bucket reads from its stored table; the SDK keeps ids, counts and
    // short lists in buckets.
    static constexpr std::size_t MAX_VALUE_BYTES = 1024 * 1024;

    BucketBase(const BucketBase&) = delete;
    BucketBase& operator=(const BucketBase&) = delete;
    virtual ~BucketBase() = default;

    [[nodiscard]] virtual std::string_view GetBucketKey() const = 0;
    [[nodiscard]] virtual bool IsStoredInCloud() const = 0;
    // Hooks the save data manager runs once after every bucket has loaded.
    virtual void RemoveAnyOldKeys(SaveDataManager& saveDataManager);
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& saveDataManager);

    // Typed reads. While the table has no entry under the full key and the preferences store
    // holds the key itself, int, float, bool and text read the store under the full key instead.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue,
                                      std::string_view subKey = {}) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue, std::string_view subKey = {}) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue, std::string_view subKey = {}) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue,
                                        std::string_view subKey = {}) const;
    // Nothing where the other overload would answer its default.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key, std::nullopt_t,
                                                       std::string_view subKey = {}) const;
    // The default also for a text that is not a decimal 64-bit int, which is logged as an error.
    [[nodiscard]] std::int64_t GetLong(std::string_view key, std::int64_t defaultValue,
                                       std::string_view subKey = {}) const;
    // Empty when nothing is stored; empty, with an error logged, when the text does not decode.
    template <typename T>
    [[nodiscard]] std::vector<T> GetList(std::string_view key, std::string_view subKey = {}) const;
    // The pairs up to the first fault (fewer values than keys, a repeated key), which is logged.
    template <typename K, typename V>
    [[nodiscard]] std::map<K, V> GetDictionary(std::string_view key, std::string_view subKey = {}) const;

    // Typed writes; each marks the bucket changed and, for a cloud bucket, sets its
    // "save_to_server_dirty" value in the preferences store at once.
    void SetInt(std::string_view key, std::int32_t value, std::string_view subKey = {});
    void SetFloat(std::string_view key, float value, std::string_view subKey = {});
    void SetBool(std::string_view key, bool value, std::string_view subKey = {});
    // Nothing stores null, which every read answers with its default.
    void SetString(std::string_view key, std::optional<std::string_view> value, std::string_view subKey = {});
    void SetLong(std::string_view key, std::int64_t value, std::string_view subKey = {});
    // An encoding failure is logged and leaves the table as it was.
    template <typename T>
    void SetList(std::string_view key, const std::vector<T>& list, std::string_view subKey = {});
    template <typename K, typename V>
    void SetDictionary(std::string_view key, const std::map<K, V>& dictionary, std::string_view subKey = {});
    // The stored int (0 when absent) plus the increment, kept within the int range; answers the sum.
    std::int32_t IncrementAndSetInt(std::string_view key, std::int32_t increment, std::string_view subKey = {});

    // Reads and writes through a typed key constant (KeyMarkers.h): the value type and whether a
    // sub-key is passed follow from its marker; a read without a default answers the kind's
    // empty value (0, false, no text, empty collection).
    template <MarkerWithoutSubkey Marker>
    [[nodiscard]] typename Marker::Value Get(const ValueKey<Marker>& key,
                                             const typename Marker::Value& defaultValue = {}) const {
        return Read(key.key, defaultValue, {});
    }
    template <MarkerWithSubkey Marker>
    [[nodiscard]] typename Marker::Value Get(const ValueKey<Marker>& key, std::string_view subKey,
                                             const typename Marker::Value& defaultValue = {}) const {
        return Read(key.key, defaultValue, subKey);
    }
    template <MarkerWithoutSubkey Marker>
    void Set(const ValueKey<Marker>& key, const typename Marker::Value& value) {
        Write(key.key, value, {});
    }
    template <MarkerWithSubkey Marker>
    void Set(const ValueKey<Marker>& key, std::string_view subKey, const typename Marker::Value& value) {
        Write(key.key, value, subKey);
    }
    template <MarkerWithoutSubkey Marker>
    std::int32_t IncrementAndSet(const ValueKey<Marker>& key, std::int32_t increment) {
        static_assert(std::same_as<typename Marker::Value, std::int32_t>, "only int keys are incremented");
        return IncrementAndSetInt(key.key, increment);
    }
    template <MarkerWithSubkey Marker>
    std::int32_t IncrementAndSet(const ValueKey<Marker>& key, std::string_view subKey, std::int32_t increment) {
        static_assert(std::same_as<typename Marker::Value, std::int32_t>, "only int keys are incremented");
        return IncrementAndSetInt(key.key, increment, subKey);
    }

    // Also deletes the preferences entry under the key itself. True when the table held the full key.
    bool DeleteKey(std::string_view key, std::string_view subKey = {});
    // The key and every key that begins with it, in the table and in the preferences store.
    void DeleteKeyAndSubkeys(std::string_view key);
    // Empties the table and deletes the stored bucket; the side values stay.
    void DeleteAll();
    // Moves oldKey and every key that begins with it into another bucket, oldKey replaced by
    // newKey throughout, overwriting what is there; then deletes them here.
    void TransferKeyAndSubkeys(std::string_view oldKey, std::string_view newKey, BucketBase& transferBucket);

    // Writes the envelope when the bucket has changed or force is set, falling back to the plain
    // table when the envelope cannot be built. Does not flush the preferences store.
    void SaveToDisk(bool force);
    // Throws BucketDecodeException when the stored text does not decode or is larger than
    // MAX_STORED_BYTES, after copying it to the preferences key UNREADABLE_COPY + bucket key (or,
    // when that holds another text already, the first free one of that key followed by "_2",
    // "_3"...; a text copied already is not copied again); an absent or empty one keeps the current
    // table. A text value larger than MAX_VALUE_BYTES is left out of the table, logged, and the
    // stored text copied the same way.
    void LoadFromDisk();
    // The compact JSON text of the table.
    [[nodiscard]] std::string ToJson() const;
    // Takes the JSON object as the table and writes the bucket at once; nothing for empty text.
    // Throws BucketDecodeException for anything but a JSON object.
    void FromJson(std::string_view json);

    [[nodiscard]] bool CloudSaveDirty() const;
    void SetCloudSaveDirty(bool dirty);
    // Empty when none is stored.
    [[nodiscard]] std::string ServerVersion() const;
    void SetServerVersion(std::string_view version);

protected:
    BucketBase() = default;

    // Runs after every load; the table is in place.
    virtual void ProcessDataFromDisk();
    // Takes the int under param + append from the server's table when it is greater than this one's.
    virtual void CompareKeysGreater(const Utils::JsonObject& serverData, std::string_view param,
                                    std::string_view append);

private:
    template <typename Holder>
    [[nodiscard]] static std::string DecodeHolder(Holder& holder, std::string_view text);
    template <typename Holder>
    [[nodiscard]] static std::optional<std::string> EncodeHolder(const Holder& holder, std::string_view failure);

    // The typed key operations by value type.
    [[nodiscard]] std::int32_t Read(std::string_view key, std::int32_t defaultValue, std::string_view subKey) const {
        return GetInt(key, defaultValue, subKey);
    }
    [[nodiscard]] float Read(std::string_view key, float defaultValue, std::string_view subKey) const {
        return GetFloat(key, defaultValue, subKey);
    }
    [[nodiscard]] bool Read(std::string_view key, bool defaultValue, std::string_view subKey) const {
        return GetBool(key, defaultValue, subKey);
    }
    [[nodiscard]] std::int64_t Read(std::string_view key, std::int64_t defaultValue, std::string_view subKey) const {
        return GetLong(key, defaultValue, subKey);
    }
    [[nodiscard]] std::optional<std::string> Read(std::string_view key, const std::optional<std::string>& defaultValue,
                                                  std::string_view subKey) const {
        return ReadString(key, std::optional<std::string_view>(defaultValue), subKey);
    }
    template <typename T>
    [[nodiscard]] std::vector<T> Read(std::string_view key, const std::vector<T>&, std::string_view subKey) const {
        return GetList<T>(key, subKey);
    }
    template <typename K, typename V>
    [[nodiscard]] std::map<K, V> Read(std::string_view key, const std::map<K, V>&, std::string_view subKey) const {
        return GetDictionary<K, V>(key, subKey);
    }
    void Write(std::string_view key, std::int32_t value, std::string_view subKey) { SetInt(key, value, subKey); }
    void Write(std::string_view key, float value, std::string_view subKey) { SetFloat(key, value, subKey); }
    void Write(std::string_view key, bool value, std::string_view subKey) { SetBool(key, value, subKey); }
    void Write(std::string_view key, std::int64_t value, std::string_view subKey) { SetLong(key, value, subKey); }
    void Write(std::string_view key, const std::optional<std::string>& value, std::string_view subKey) {
        SetString(key, std::optional<std::string_view>(value), subKey);
    }
    template <typename T>
    void Write(std::string_view key, const std::vector<T>& list, std::string_view subKey) {
        SetList(key, list, subKey);
    }
    template <typename K, typename V>
    void Write(std::string_view key, const std::map<K, V>& dictionary, std::string_view subKey) {
        SetDictionary(key, dictionary, subKey);
    }

    [[nodiscard]] std::optional<std::string> ReadString(std::string_view key,
                                                        std::optional<std::string_view> defaultValue,
                                                        std::string_view subKey) const;
    void SetValue(std::string_view key, std::string_view subKey, Utils::JsonValue value);
    void SetValue(std::string fullKey, Utils::JsonValue value);
    // The name of a side value: the prefix followed by the bucket key.
    [[nodiscard]] std::string SideValueKey(std::string_view prefix) const;
    // Logs, once per key, a stored value of another kind than a read expects.
    void ReportWrongKind(std::string_view fullKey, const Utils::JsonValue& stored, std::string_view expected) const;
    // Keeps the stored text that did not decode beside the bucket; answers the key it is under.
    [[nodiscard]] std::string KeepUnreadableCopy(const std::string& stored) const;
    // Leaves out of the loaded table each text larger than MAX_VALUE_BYTES, logged, and keeps
    // the stored text aside.
    void DropOversizedValues(const std::string& stored);

    [[nodiscard]] Utils::JsonObject& Table() noexcept { return *m_data.As<Utils::JsonObject>(); }
    [[nodiscard]] const Utils::JsonObject& Table() const noexcept { return *m_data.As<Utils::JsonObject>(); }

    // Always an object; held as a value so that saving writes it without a copy.
    Utils::JsonValue m_data = Utils::JsonObject{};
    bool m_saveToDiskDirty = false;
    mutable std::set<std::string, std::less<>> m_reportedKeys;  // keys whose wrong kind was logged
};

template <typename Holder>
std::string BucketBase::DecodeHolder(Holder& holder, std::string_view text) {
    // A member of the wrong kind is a fault too: what it would leave behind is not what was stored.
    engine::OverlayResult result = engine::RecordJson::Overlay(holder, text);
    if (!result.ok) return std::move(result.error);
    if (!result.warnings.empty()) return std::move(result.warnings.front());
    return {};
}

template <typename Holder>
std::optional<std::string> BucketBase::EncodeHolder(const Holder& holder, std::string_view failure) {
    try {
        return engine::RecordJson::ToText(holder);
    } catch (const std::exception& exception) {
        Debugging::Debugger::Error(std::string(failure) + exception.what());
        return std::nullopt;
    }
}

template <typename T>
std::vector<T> BucketBase::GetList(std::string_view key, std::string_view subKey) const {
    const std::string text = GetString(key, "", subKey);
    if (text.empty()) return {};
    ListSaveHolder<T> holder;
    if (const std::string failure = DecodeHolder(holder, text); !failure.empty()) {
        Debugging::Debugger::Error("GetList failed to Load. Reason: " + failure);
        return {};
    }
    return std::move(holder.savedList);
}

template <typename K, typename V>
std::map<K, V> BucketBase::GetDictionary(std::string_view key, std::string_view subKey) const {
    std::map<K, V> dictionary;
    const std::string text = GetString(key, "", subKey);
    if (text.empty()) return dictionary;
    TemplateDictionary<K, V> holder;
    std::string failure = DecodeHolder(holder, text);
    for (std::size_t i = 0; failure.empty() && i < holder.key.size(); ++i) {
        if (i >= holder.value.size())
            failure = Format("{0} keys but only {1} values", holder.key.size(), holder.value.size());
        else if (!dictionary.emplace(std::move(holder.key[i]), std::move(holder.value[i])).second)
            failure = Format("the key at position {0} repeats an earlier key", i);
    }
    if (!failure.empty()) Debugging::Debugger::Error("GetDictionary failed to Load. Reason: " + failure);
    return dictionary;
}

template <typename T>
void BucketBase::SetList(std::string_view key, const std::vector<T>& list, std::string_view subKey) {
    if (auto text = EncodeHolder(ListSaveHolder<T>{list}, "SetList failed to save. Reason: "))
        SetValue(key, subKey, std::move(*text));
}

template <typename K, typename V>
void BucketBase::SetDictionary(std::string_view key, const std::map<K, V>& dictionary, std::string_view subKey) {
    TemplateDictionary<K, V> holder;
    holder.key.reserve(dictionary.size());
    holder.value.reserve(dictionary.size());
    for (const auto& [k, v] : dictionary) {
        holder.key.push_back(k);
        holder.value.push_back(v);
    }
    if (auto text = EncodeHolder(holder, "SetDictionary failed to save. Reason: "))
        SetValue(key, subKey, std::move(*text));
}

}  // namespace ZRCore::SaveData
