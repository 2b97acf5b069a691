#include "sdk/base/Json/JsonValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>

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

// Sorts slot entries by their home slot (the low `bits` bits of their hash), equal ones kept in
// order, a radix digit of up to DIGIT_BITS bits a pass.
void SortByHomeSlot(std::vector<std::uint64_t>& entries, unsigned bits) {
    constexpr unsigned DIGIT_BITS = 11;
    std::vector<std::uint64_t> sorted(entries.size());
    std::array<std::size_t, (std::size_t{1} << DIGIT_BITS) + 1> starts{};
    for (unsigned shift = 0; shift < bits; shift += DIGIT_BITS) {
        const unsigned width = std::min(DIGIT_BITS, bits - shift);
        const std::uint32_t digitMask = (std::uint32_t{1} << width) - 1;
        const auto digitOf = [&](std::uint64_t entry) { return (HashIn(entry) >> shift) & digitMask; };
        std::fill_n(starts.begin(), digitMask + 2, 0);
        for (const std::uint64_t entry : entries) ++starts[digitOf(entry) + 1];
        std::partial_sum(starts.begin(), starts.begin() + digitMask + 2, starts.begin());
        for (const std::uint64_t entry : entries) sorted[starts[digitOf(entry)]++] = entry;
        entries.swap(sorted);
    }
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

JsonObject::JsonObject(std::vector<JsonMember> members) : m_members(std::move(members)) {
    if (m_members.size() <= LINEAR_SEARCH_LIMIT) {
        MergeRepeatedKeys();
    } else {
        RebuildIndex();
    }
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
    for (;;) {
        if (m_members.size() <= LINEAR_SEARCH_LIMIT) {
            m_slots = SlotTable();
            return;
        }
        std::vector<std::size_t> repeated = FillIndex(std::bit_ceil(m_members.size() * 2));
        if (repeated.empty()) return;
        // The positions after a dropped member shift, so the index is built again without them.
        Drop(std::move(repeated));
    }
}

// Filed in the order of their home slots, the entries land in the table from its front to its back
// instead of at random: a large object's table is far larger than the cache, and random stores
// into it cost a cache miss each.
std::vector<std::size_t> JsonObject::FillIndex(std::size_t slotCount) {
    std::vector<std::uint64_t> entries(m_members.size());
    for (std::size_t i = 0; i < m_members.size(); ++i) entries[i] = SlotEntry(HashOf(m_members[i].key), i);
    SortByHomeSlot(entries, static_cast<unsigned>(std::countr_zero(slotCount)));

    m_slots = SlotTable(slotCount);
    const std::size_t mask = slotCount - 1;
    std::vector<std::size_t> repeated;
    for (const std::uint64_t entry : entries) {
        const std::size_t position = PositionIn(entry);
        std::size_t slot = HashIn(entry) & mask;
        // Equal home slots keep the members' order, so a key found here belongs to an earlier member.
        while (m_slots[slot] != 0 && (HashIn(m_slots[slot]) != HashIn(entry) ||
                                      !(m_members[PositionIn(m_slots[slot])].key == m_members[position].key.View()))) {
            slot = (slot + 1) & mask;
        }
        if (m_slots[slot] == 0) {
            m_slots[slot] = entry;
        } else {
            m_members[PositionIn(m_slots[slot])].value = std::move(m_members[position].value);
            repeated.push_back(position);
        }
    }
    return repeated;
}

void JsonObject::MergeRepeatedKeys() {
    std::array<std::string_view, LINEAR_SEARCH_LIMIT> keys;
    for (std::size_t i = 0; i < m_members.size(); ++i) keys[i] = m_members[i].key.View();
    std::vector<std::size_t> repeated;
    for (std::size_t i = 1; i < m_members.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[j] == keys[i]) {
                // The earliest match is the key's first member.
                m_members[j].value = std::move(m_members[i].value);
                repeated.push_back(i);
                break;
            }
        }
    }
    if (!repeated.empty()) Drop(std::move(repeated));
}

void JsonObject::Drop(std::vector<std::size_t> positions) {
    std::sort(positions.begin(), positions.end());
    std::size_t kept = 0;
    auto next = positions.begin();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (next != positions.end() && *next == i) {
            ++next;
            continue;
        }
        if (kept != i) m_members[kept] = std::move(m_members[i]);
        ++kept;
    }
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(kept), m_members.end());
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
