/*
 * Builds, copies and moves keys whose bytes hold either the text itself or the address and size of
 * a text elsewhere. Only a HEAP key owns what it points to, so copying duplicates that text and
 * moving hands it over.
 */
#include "sdk/base/Json/JsonKey.h"

#include <algorithm>
#include <ostream>

namespace ZRCore::Utils {

JsonKey::JsonKey(std::string_view text) {
    if (text.size() <= INLINE_CAPACITY) {
        std::copy_n(text.data(), text.size(), m_bytes);
        m_inlineSize = static_cast<std::uint8_t>(text.size());
        return;
    }
    SetFarText(HeapCopy(text), text.size(), Storage::HEAP);
}

JsonKey JsonKey::Static(std::string_view text) noexcept {
    JsonKey key;
    key.SetFarText(text.data(), text.size(), Storage::STATIC);
    return key;
}

JsonKey::JsonKey(const JsonKey& other) : m_inlineSize(other.m_inlineSize), m_storage(other.m_storage) {
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    // The bytes copied above still hold the other key's address; without a copy of its own, both
    // destructors would delete the same text.
    if (m_storage == Storage::HEAP) SetFarText(HeapCopy(other.View()), other.View().size(), Storage::HEAP);
}

JsonKey& JsonKey::operator=(const JsonKey& other) {
    // The copy is made first, so a failed allocation leaves this key unchanged.
    if (this != &other) *this = JsonKey(other);
    return *this;
}

JsonKey& JsonKey::operator=(JsonKey&& other) noexcept {
    if (this == &other) return *this;
    // Must come before the copy below, which overwrites the only address of the old text.
    Release();
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    m_inlineSize = other.m_inlineSize;
    m_storage = other.m_storage;
    other.Clear();
    return *this;
}

const char* JsonKey::HeapCopy(std::string_view text) {
    char* copy = new char[text.size()];
    std::copy_n(text.data(), text.size(), copy);
    return copy;
}

std::ostream& operator<<(std::ostream& out, const JsonKey& key) { return out << key.View(); }

}  // namespace ZRCore::Utils
