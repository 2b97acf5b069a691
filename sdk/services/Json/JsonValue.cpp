#include "sdk/services/Json/JsonValue.h"

#include <bit>
#include <functional>

namespace ZRCore::Utils {

JsonObject::JsonObject() noexcept = default;
JsonObject::JsonObject(const JsonObject& other) = default;
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) = default;
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

JsonObject::JsonObject(std::initializer_list<JsonMember> members) {
    for (const auto& member : members) Set(member.key, member.value);
}

std::size_t JsonObject::Count() const noexcept { return m_members.size(); }
JsonObject::const_iterator JsonObject::begin() const noexcept { return m_members.begin(); }
JsonObject::const_iterator JsonObject::end() const noexcept { return m_members.end(); }

const JsonValue* JsonObject::Find(std::string_view key) const noexcept {
    const std::size_t position = IndexOf(key);
    return position == NOT_FOUND ? nullptr : &m_members[position].value;
}

JsonValue* JsonObject::Find(std::string_view key) noexcept {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

JsonValue& JsonObject::Set(std::string key, JsonValue value) {
    if (JsonValue* existing = Find(key)) return *existing = std::move(value);
    m_members.push_back({std::move(key), std::move(value)});
    if (m_members.size() > LINEAR_SEARCH_LIMIT) {
        // Keep the table at most half full, so that probes stay short.
        if (m_members.size() * 2 > m_slots.size()) {
            RebuildIndex();
        } else {
            Index(m_members.size() - 1);
        }
    }
    return m_members.back().value;
}

bool JsonObject::Remove(std::string_view key) {
    const std::size_t position = IndexOf(key);
    if (position == NOT_FOUND) return false;
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(position));
    // Positions after the removed member shift, so the index is rebuilt rather than patched.
    if (!m_slots.empty()) RebuildIndex();
    return true;
}

std::size_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (m_slots.empty()) {
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            if (m_members[i].key == key) return i;
        }
        return NOT_FOUND;
    }
    const std::uint32_t slot = m_slots[SlotOf(key)];
    return slot == 0 ? NOT_FOUND : slot - 1;
}

// The slot holding key, or the free slot where it belongs.
std::size_t JsonObject::SlotOf(std::string_view key) const noexcept {
    const std::size_t mask = m_slots.size() - 1;
    const std::size_t hash = std::hash<std::string_view>{}(key);
    std::size_t slot = hash & mask;
    while (m_slots[slot] != 0 && m_members[m_slots[slot] - 1].key != key) slot = (slot + 1) & mask;
    return slot;
}

void JsonObject::Index(std::size_t position) noexcept {
    m_slots[SlotOf(m_members[position].key)] = static_cast<std::uint32_t>(position + 1);
}

void JsonObject::RebuildIndex() {
    if (m_members.size() <= LINEAR_SEARCH_LIMIT) {
        m_slots.clear();
        return;
    }
    m_slots.assign(std::bit_ceil(m_members.size() * 4), 0);
    for (std::size_t i = 0; i < m_members.size(); ++i) Index(i);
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
