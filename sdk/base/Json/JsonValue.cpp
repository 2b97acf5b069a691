#include "sdk/base/Json/JsonValue.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace ZRCore::Utils {
namespace {
[[nodiscard]] constexpr std::uint64_t SlotEntry(std::uint32_t hash, std::size_t position) noexcept {
    return std::uint64_t{hash} << 32 | (position + 1);
}
[[nodiscard]] constexpr std::uint32_t HashIn(std::uint64_t entry) noexcept {
    return static_cast<std::uint32_t>(entry >> 32);
}
[[nodiscard]] constexpr std::size_t PositionIn(std::uint64_t entry) noexcept {
    return static_cast<std::size_t>(entry & 0xFFFF'FFFFu) - 1;
}
}  // namespace

JsonObject::SlotTable::SlotTable(std::size_t count) : m_words(std::make_unique<std::uint64_t[]>(count + 1)) {
    m_words[0] = count;
}

JsonObject::SlotTable::SlotTable(const SlotTable& other) {
    if (other.Empty()) return;
    const std::size_t words = other.Size() + 1;
    m_words = std::make_unique_for_overwrite<std::uint64_t[]>(words);
    std::copy_n(other.m_words.get(), words, m_words.get());
}

JsonObject::SlotTable& JsonObject::SlotTable::operator=(const SlotTable& other) {
    if (this != &other) *this = SlotTable(other);
    return *this;
}

JsonObject::JsonObject() noexcept = default;
JsonObject::JsonObject(const JsonObject& other) : m_members(other.m_members) {
    if (m_members.size() > UNINDEXED_COPY_LIMIT) m_slots = other.m_slots;
}
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this == &other) return *this;
    m_members = other.m_members;
    m_slots = m_members.size() > UNINDEXED_COPY_LIMIT ? other.m_slots : SlotTable();
    return *this;
}
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<JsonMember> members) {
    for (const auto& member : members) Set(member.key, member.value);
}

std::size_t JsonObject::Count() const noexcept { return m_members.size(); }
void JsonObject::Reserve(std::size_t count) { m_members.reserve(count); }
JsonObject::const_iterator JsonObject::begin() const noexcept { return m_members.begin(); }
JsonObject::const_iterator JsonObject::end() const noexcept { return m_members.end(); }

const JsonValue* JsonObject::Find(std::string_view key) const noexcept {
    const std::size_t position = IndexOf(key);
    return position == NOT_FOUND ? nullptr : &m_members[position].value;
}

JsonValue* JsonObject::Find(std::string_view key) noexcept {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

std::pair<JsonValue&, bool> JsonObject::Place(JsonKey&& key) {
    if (m_slots.Empty()) {
        const std::size_t position = IndexOf(key);
        if (position != NOT_FOUND) return {m_members[position].value, false};
        m_members.push_back({std::move(key), nullptr});
        if (m_members.size() > LINEAR_SEARCH_LIMIT) RebuildIndex();
        return {m_members.back().value, true};
    }
    // One probe finds the member or the free slot it goes into.
    const std::uint32_t hash = HashOf(key);
    const std::size_t slot = SlotOf(key, hash);
    if (m_slots[slot] != 0) return {m_members[PositionIn(m_slots[slot])].value, false};
    m_members.push_back({std::move(key), nullptr});
    // Keep the table at most half full, so that probes stay short.
    if (m_members.size() * 2 > m_slots.Size()) {
        GrowIndex();
        Index(hash, m_members.size() - 1);
    } else {
        m_slots[slot] = SlotEntry(hash, m_members.size() - 1);
    }
    return {m_members.back().value, true};
}

JsonValue& JsonObject::Set(JsonKey key, JsonValue value) { return Place(std::move(key)).first = std::move(value); }

std::pair<JsonValue&, bool> JsonObject::FindOrAdd(JsonKey key) { return Place(std::move(key)); }

bool JsonObject::Remove(std::string_view key) {
    const std::size_t position = IndexOf(key);
    if (position == NOT_FOUND) return false;
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(position));
    // Positions after the removed member shift, so the index is rebuilt rather than patched.
    if (!m_slots.Empty()) RebuildIndex();
    return true;
}

std::uint32_t JsonObject::HashOf(std::string_view key) noexcept {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

std::size_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (m_slots.Empty()) {
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            if (m_members[i].key == key) return i;
        }
        return NOT_FOUND;
    }
    const std::uint64_t entry = m_slots[SlotOf(key, HashOf(key))];
    return entry == 0 ? NOT_FOUND : PositionIn(entry);
}

// The slot holding key, or the free slot where it belongs.
std::size_t JsonObject::SlotOf(std::string_view key, std::uint32_t hash) const noexcept {
    const std::size_t mask = m_slots.Size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = m_slots[slot];
        if (entry == 0 || (HashIn(entry) == hash && m_members[PositionIn(entry)].key == key)) return slot;
    }
}

void JsonObject::Index(std::uint32_t hash, std::size_t position) noexcept {
    const std::size_t mask = m_slots.Size() - 1;
    std::size_t slot = hash & mask;
    while (m_slots[slot] != 0) slot = (slot + 1) & mask;
    m_slots[slot] = SlotEntry(hash, position);
}

void JsonObject::GrowIndex() {
    const SlotTable old = std::exchange(m_slots, SlotTable(m_slots.Size() * 2));
    for (std::size_t slot = 0; slot < old.Size(); ++slot)
        if (old[slot] != 0) Index(HashIn(old[slot]), PositionIn(old[slot]));
}

void JsonObject::RebuildIndex() {
    if (m_members.size() <= LINEAR_SEARCH_LIMIT) {
        m_slots = SlotTable();
        return;
    }
    m_slots = SlotTable(std::bit_ceil(m_members.size() * 4));
    for (std::size_t i = 0; i < m_members.size(); ++i) Index(HashOf(m_members[i].key), i);
}

bool operator==(const JsonObject& a, const JsonObject& b) noexcept {
    if (a.Count() != b.Count()) return false;
    for (const auto& [key, value] : a) {
        const JsonValue* other = b.Find(key);
        if (other == nullptr || !(*other == value)) return false;
    }
    return true;
}

}  // namespace ZRCore::Utils
