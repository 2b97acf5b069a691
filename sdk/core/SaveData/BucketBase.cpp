#include "sdk/core/SaveData/BucketBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/engine/PlayerPrefs.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace ZRCore::SaveData {
namespace {

using Debugging::Debugger;
using engine::PlayerPrefs;
using Utils::JsonObject;
using Utils::JsonValue;

// Whether a logged line reaches anyone: the lines with a whole bucket's text are built only then.
[[nodiscard]] bool LogIsRead() { return Debugger::LineWritten().HasSubscribers(); }

[[nodiscard]] std::string ComposeFullKey(std::string_view key, std::string_view subKey) {
    std::string fullKey;
    fullKey.reserve(key.size() + subKey.size());
    fullKey.append(key).append(subKey);
    return fullKey;
}

// The key followed by the sub-key, composed in `storage` only when there is a sub-key: a read of a
// plain key (the terms flag, read for every analytics event) copies nothing.
[[nodiscard]] std::string_view FullKey(std::string_view key, std::string_view subKey, std::string& storage) {
    if (subKey.empty()) return key;
    storage = ComposeFullKey(key, subKey);
    return storage;
}

// The stored value as a T when it is a number whose value T holds: a whole number for an int
// type, any number in range for a float.
// By value, not stored kind: after a restart the float 2.0 comes back as the int 2.
template <typename T>
[[nodiscard]] std::optional<T> NumberAs(const JsonValue& value) {
    return value.Visit([](const auto& held) -> std::optional<T> {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<Held, std::int32_t> || std::same_as<Held, std::int64_t>) {
            if constexpr (std::floating_point<T>)
                return static_cast<T>(held);
            else if (std::in_range<T>(held))
                return static_cast<T>(held);
        } else if constexpr (std::floating_point<Held>) {
            if constexpr (std::floating_point<T>) {
                if (!std::isfinite(held) || std::abs(held) <= std::numeric_limits<T>::max())
                    return static_cast<T>(held);
            } else {
                // Exact powers of two bound the int range; NaN fails both tests.
                const Held bound = std::ldexp(Held{1}, std::numeric_limits<T>::digits);
                if (std::trunc(held) == held && held >= -bound && held < bound) return static_cast<T>(held);
            }
        }
        return std::nullopt;
    });
}

// The typed read of a number: the table's value under the full key (the default when it is of
// another kind), else the preferences store's value under the full key when the store holds the
// key itself, else the default.
template <typename T, typename ReadPreference, typename ReportWrongKind>
[[nodiscard]] T ReadNumber(const JsonObject& table, std::string_view key, std::string_view subKey, T defaultValue,
                           ReadPreference readPreference, ReportWrongKind reportWrongKind) {
    std::string composed;
    const std::string_view fullKey = FullKey(key, subKey, composed);
    if (const JsonValue* stored = table.Find(fullKey)) {
        if (const std::optional<T> number = NumberAs<T>(*stored)) return *number;
        reportWrongKind(fullKey, *stored);
        return defaultValue;
    }
    if (PlayerPrefs::HasKey(key)) return readPreference(fullKey);
    return defaultValue;
}

[[nodiscard]] std::optional<std::int64_t> ParseLong(std::string_view text) noexcept {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A value as a log line shows it: texts as they are, null as nothing.
[[nodiscard]] std::string Describe(const JsonValue& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    return Utils::JsonSerializer::JsonEncode(value).value_or("");
}

[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

template <typename Decode>
[[nodiscard]] JsonObject DecodeBucket(std::string_view bucketKey, Decode decode) {
    try {
        return decode();
    } catch (const FormatException& exception) {
        throw BucketDecodeException(bucketKey, exception.what());
    }
}

}  // namespace

void BucketBase::RemoveAnyOldKeys(SaveDataManager& /*saveDataManager*/) {}

void BucketBase::TransferAnyKeysToAnotherBucket(SaveDataManager& /*saveDataManager*/) {}

void BucketBase::ProcessDataFromDisk() {}

std::int32_t BucketBase::GetInt(std::string_view key, std::int32_t defaultValue, std::string_view subKey) const {
    return ReadNumber(
        Table(), key, subKey, defaultValue,
        [defaultValue](std::string_view fullKey) { return PlayerPrefs::GetInt(fullKey, defaultValue); },
        [this](std::string_view fullKey, const JsonValue& stored) { ReportWrongKind(fullKey, stored, "an int"); });
}

float BucketBase::GetFloat(std::string_view key, float defaultValue, std::string_view subKey) const {
    return ReadNumber(
        Table(), key, subKey, defaultValue,
        [defaultValue](std::string_view fullKey) { return PlayerPrefs::GetFloat(fullKey, defaultValue); },
        [this](std::string_view fullKey, const JsonValue& stored) { ReportWrongKind(fullKey, stored, "a float"); });
}

bool BucketBase::GetBool(std::string_view key, bool defaultValue, std::string_view subKey) const {
    const auto readPreference = [](std::string_view fullKey) { return PlayerPrefs::GetInt(fullKey, 0); };
    const auto reportWrongKind = [this](std::string_view fullKey, const JsonValue& stored) {
        ReportWrongKind(fullKey, stored, "a bool");
    };
    return ReadNumber<std::int32_t>(Table(), key, subKey, defaultValue ? 1 : 0, readPreference, reportWrongKind) != 0;
}

std::string BucketBase::GetString(std::string_view key, std::string_view defaultValue, std::string_view subKey) const {
    return *ReadString(key, defaultValue, subKey);
}

std::optional<std::string> BucketBase::GetString(std::string_view key, std::nullopt_t, std::string_view subKey) const {
    return ReadString(key, std::nullopt, subKey);
}

std::optional<std::string> BucketBase::ReadString(std::string_view key, std::optional<std::string_view> defaultValue,
                                                  std::string_view subKey) const {
    std::string composed;
    const std::string_view fullKey = FullKey(key, subKey, composed);
    if (const JsonValue* stored = Table().Find(fullKey)) {
        if (const auto* text = stored->As<std::string>()) return *text;
        // Null is how a text key stores "no text".
        if (!stored->IsNull()) ReportWrongKind(fullKey, *stored, "a text");
        return std::optional<std::string>(defaultValue);
    }
    if (!PlayerPrefs::HasKey(key)) return std::optional<std::string>(defaultValue);
    if (defaultValue) return PlayerPrefs::GetString(fullKey, *defaultValue);
    if (PlayerPrefs::HasKey(fullKey)) return PlayerPrefs::GetString(fullKey);
    return std::nullopt;
}

std::int64_t BucketBase::GetLong(std::string_view key, std::int64_t defaultValue, std::string_view subKey) const {
    std::string composed;
    const std::string_view fullKey = FullKey(key, subKey, composed);
    const JsonValue* stored = Table().Find(fullKey);
    if (stored == nullptr) return defaultValue;
    const auto* text = stored->As<std::string>();
    const std::optional<std::int64_t> value = text ? ParseLong(*text) : NumberAs<std::int64_t>(*stored);
    if (value) return *value;
    ReportWrongKind(fullKey, *stored, "a 64-bit int");
    return defaultValue;
}

void BucketBase::SetInt(std::string_view key, std::int32_t value, std::string_view subKey) {
    SetValue(key, subKey, value);
}

void BucketBase::SetFloat(std::string_view key, float value, std::string_view subKey) { SetValue(key, subKey, value); }

void BucketBase::SetBool(std::string_view key, bool value, std::string_view subKey) {
    SetValue(key, subKey, value ? 1 : 0);
}

void BucketBase::SetString(std::string_view key, std::optional<std::string_view> value, std::string_view subKey) {
    SetValue(key, subKey, value ? JsonValue(*value) : JsonValue(nullptr));
}

void BucketBase::SetLong(std::string_view key, std::int64_t value, std::string_view subKey) {
    SetValue(key, subKey, std::to_string(value));
}

std::int32_t BucketBase::IncrementAndSetInt(std::string_view key, std::int32_t increment, std::string_view subKey) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{GetInt(key, 0, subKey)} + increment;
    // Clamped: a counter that wrapped round would turn a long-kept total negative.
    const auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    SetInt(key, value, subKey);
    return value;
}

bool BucketBase::DeleteKey(std::string_view key, std::string_view subKey) {
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
    if (!Table().Remove(ComposeFullKey(key, subKey))) return false;
    m_saveToDiskDirty = true;
    return true;
}

void BucketBase::DeleteKeyAndSubkeys(std::string_view key) {
    DeleteKey(key);
    std::vector<std::string> subkeys;
    for (const auto& member : Table())
        if (member.key.View().starts_with(key)) subkeys.emplace_back(member.key.View());
    for (const std::string& subkey : subkeys) {
        if (PlayerPrefs::HasKey(subkey)) PlayerPrefs::DeleteKey(subkey);
        Table().Remove(subkey);
        m_saveToDiskDirty = true;
    }
}

void BucketBase::DeleteAll() {
    m_data = JsonObject{};
    PlayerPrefs::DeleteKey(GetBucketKey());
    m_saveToDiskDirty = true;
}

void BucketBase::TransferKeyAndSubkeys(std::string_view oldKey, std::string_view newKey, BucketBase& transferBucket) {
    // Within one bucket the moves would change the table being walked.
    if (&transferBucket == this) {
        Debugger::Error(Format("TransferKeyAndSubkeys: bucket '{0}' cannot move keys into itself", GetBucketKey()));
        return;
    }
    // Every key begins with the empty text, and every text contains it.
    if (oldKey.empty()) {
        Debugger::Error(Format("TransferKeyAndSubkeys: no key to move out of bucket '{0}'", GetBucketKey()));
        return;
    }
    for (const auto& [key, value] : Table()) {
        if (!key.View().starts_with(oldKey)) continue;
        std::string movedKey = ReplaceAll(std::string(key.View()), oldKey, newKey);
        Debugger::Log(Format("Transferred key '{0}' to '{1}' with value '{2}'", key.View(), movedKey, Describe(value)),
                      SharedSystems::SAVE_DATA);
        transferBucket.SetValue(std::move(movedKey), value);
    }
    DeleteKeyAndSubkeys(oldKey);
}

void BucketBase::SaveToDisk(bool force) {
    if (!force && !m_saveToDiskDirty) return;
    const std::string bucketKey(GetBucketKey());
    std::string text;
    try {
        text = BucketEnvelope::BuildCompressedData(m_data);
    } catch (const std::exception& exception) {
        Debugger::Error(Format("Saving bucket '{0}' to disk failed: {1}: {2}", bucketKey, ExceptionTypeName(exception),
                               exception.what()));
        text = BucketEnvelope::TableText(m_data);
    }
    PlayerPrefs::SetString(bucketKey, text);
    if (LogIsRead()) Debugger::Log("Bucket '" + bucketKey + "' saved to disk: " + text, SharedSystems::SAVE_DATA);
    m_saveToDiskDirty = false;
}

void BucketBase::LoadFromDisk() {
    const std::string bucketKey(GetBucketKey());
    const std::string stored = PlayerPrefs::GetString(bucketKey);
    if (!stored.empty()) {
        try {
            // No table this SDK writes is larger: decoding a text of hundreds of megabytes would
            // take many times its size.
            if (stored.size() > MAX_STORED_BYTES)
                throw BucketDecodeException(bucketKey, Format("its stored text of {0} bytes is larger than {1}",
                                                              stored.size(), MAX_STORED_BYTES));
            m_data = DecodeBucket(bucketKey, [&stored] { return BucketEnvelope::BuildDecompressedData(stored); });
        } catch (const BucketDecodeException& exception) {
            const std::string copyKey = KeepUnreadableCopy(stored);
            throw BucketDecodeException(bucketKey, Format("{0} (its stored text is kept under '{1}')",
                                                          exception.Reason(), copyKey));
        }
        DropOversizedValues(stored);
    }
    if (LogIsRead())
        Debugger::Log("Bucket '" + bucketKey + "', decompressed data: " + ToJson(), SharedSystems::SAVE_DATA);
    ProcessDataFromDisk();
}

std::string BucketBase::ToJson() const { return BucketEnvelope::TableText(m_data); }

void BucketBase::FromJson(std::string_view json) {
    if (json.empty()) return;
    m_data = DecodeBucket(GetBucketKey(), [json] { return BucketEnvelope::DecodeTable(json); });
    SaveToDisk(true);
}

bool BucketBase::CloudSaveDirty() const { return PlayerPrefs::GetInt(SideValueKey(SAVE_TO_SERVER_DIRTY), 0) != 0; }

void BucketBase::SetCloudSaveDirty(bool dirty) {
    PlayerPrefs::SetInt(SideValueKey(SAVE_TO_SERVER_DIRTY), dirty ? 1 : 0);
}

std::string BucketBase::ServerVersion() const { return PlayerPrefs::GetString(SideValueKey(SERVER_VERSION)); }

void BucketBase::SetServerVersion(std::string_view version) {
    PlayerPrefs::SetString(SideValueKey(SERVER_VERSION), version);
}

void BucketBase::CompareKeysGreater(const JsonObject& serverData, std::string_view param, std::string_view append) {
    std::string fullKey = ComposeFullKey(param, append);
    const JsonValue* server = serverData.Find(fullKey);
    const JsonValue* local = Table().Find(fullKey);
    if (server == nullptr || local == nullptr) return;
    const auto serverInt = NumberAs<std::int32_t>(*server);
    const auto localInt = NumberAs<std::int32_t>(*local);
    if (serverInt && localInt && *serverInt > *localInt) SetValue(std::move(fullKey), *serverInt);
}

void BucketBase::SetValue(std::string_view key, std::string_view subKey, JsonValue value) {
    SetValue(ComposeFullKey(key, subKey), std::move(value));
}

void BucketBase::SetValue(std::string fullKey, JsonValue value) {
    Table().Set(std::move(fullKey), std::move(value));
    m_saveToDiskDirty = true;
    if (IsStoredInCloud()) PlayerPrefs::SetInt(SideValueKey(SAVE_TO_SERVER_DIRTY), 1);
}

std::string BucketBase::SideValueKey(std::string_view prefix) const { return ComposeFullKey(prefix, GetBucketKey()); }

void BucketBase::ReportWrongKind(std::string_view fullKey, const JsonValue& stored, std::string_view expected) const {
    // Once per key and run: a value read every frame must not flood the log.
    if (!m_reportedKeys.emplace(fullKey).second) return;
    Debugger::Error(Format("Bucket '{0}': the value '{1}' under '{2}' is not {3}; the default is read instead",
                           GetBucketKey(), Describe(stored), fullKey, expected));
}

std::string BucketBase::KeepUnreadableCopy(const std::string& stored) const {
    const std::string first = SideValueKey(UNREADABLE_COPY);
    std::string key = first;
    // An earlier copy is never replaced: it may hold the player's last good data.
    for (int copy = 2; PlayerPrefs::HasKey(key) && PlayerPrefs::GetString(key) != stored; ++copy)
        key = first + "_" + std::to_string(copy);
    // A text kept already is not written again: every run of a damaged bucket would rewrite it.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, stored);
    return key;
}

void BucketBase::DropOversizedValues(const std::string& stored) {
    std::vector<std::string> oversized;
    for (const auto& [key, value] : Table()) {
        const std::string* text = value.As<std::string>();
        if (text && text->size() > MAX_VALUE_BYTES) oversized.emplace_back(key.View());
    }
    if (oversized.empty()) return;
    for (const std::string& key : oversized) Table().Remove(key);
    // The stored text still holds them until the bucket is next written over it.
    const std::string copyKey = KeepUnreadableCopy(stored);
    for (const std::string& key : oversized)
        Debugger::Error(Format("Bucket '{0}': the value under '{1}' is larger than {2} bytes and is not read (the "
                               "stored text is kept under '{3}')",
                               GetBucketKey(), key, MAX_VALUE_BYTES, copyKey));
}

}  // namespace ZRCore::SaveData
