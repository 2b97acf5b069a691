#pragma once
// The key of a JSON object's member. A key of up to INLINE_CAPACITY characters is held in the key
// itself and a longer one in a heap copy of its own; a name that lives as long as the program (a
// catalogue's constant names) can be held as a view of it instead, so that the tables of analytics
// events, built by the ten thousand, copy none of their keys.
//
// A key reads as a std::string_view and compares with any text by its characters, whichever way it
// is held.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ZRCore::Utils {

class alignas(8) JsonKey {
public:
    // Every key of the analytics catalogue up to this length, and most keys anywhere, fit within
    // the key's own 24 bytes.
    static constexpr std::size_t INLINE_CAPACITY = 22;

    JsonKey() noexcept = default;
    // Copies the text. Implicit, so that any text can name a member.
    JsonKey(std::string_view text);                                        // NOLINT(google-explicit-constructor)
    JsonKey(const std::string& text) : JsonKey(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    JsonKey(const char* text) : JsonKey(std::string_view(text)) {}         // NOLINT(google-explicit-constructor)
    // A view of the text, not a copy: the text must outlive every key and object that holds it.
    [[nodiscard]] static JsonKey Static(std::string_view text) noexcept;

    JsonKey(const JsonKey& other);
    JsonKey(JsonKey&& other) noexcept : m_bytes(), m_inlineSize(other.m_inlineSize), m_storage(other.m_storage) {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.Clear();
    }
    JsonKey& operator=(const JsonKey& other);
    JsonKey& operator=(JsonKey&& other) noexcept;
    ~JsonKey() { Release(); }

    [[nodiscard]] std::string_view View() const noexcept {
        return m_storage == Storage::INLINE ? std::string_view(m_bytes, m_inlineSize) : FarText();
    }
    operator std::string_view() const noexcept { return View(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const JsonKey& a, std::string_view b) noexcept { return a.View() == b; }
    friend std::strong_ordering operator<=>(const JsonKey& a, std::string_view b) noexcept { return a.View() <=> b; }
    friend std::ostream& operator<<(std::ostream& out, const JsonKey& key);

private:
    enum class Storage : std::uint8_t { INLINE, HEAP, STATIC };

    // A key held elsewhere keeps the text's address and size at the front of m_bytes.
    [[nodiscard]] std::string_view FarText() const noexcept {
        const char* data = nullptr;
        std::size_t size = 0;
        std::memcpy(&data, m_bytes, sizeof data);
        std::memcpy(&size, m_bytes + sizeof data, sizeof size);
        return {data, size};
    }
    void SetFarText(const char* data, std::size_t size, Storage storage) noexcept {
        std::memcpy(m_bytes, &data, sizeof data);
        std::memcpy(m_bytes + sizeof data, &size, sizeof size);
        m_storage = storage;
    }
    // A heap copy of the text, which the key that holds it deletes.
    [[nodiscard]] static const char* HeapCopy(std::string_view text);
    void Release() noexcept {
        if (m_storage == Storage::HEAP) delete[] FarText().data();
    }
    // Leaves this key empty, owning nothing.
    void Clear() noexcept {
        m_inlineSize = 0;
        m_storage = Storage::INLINE;
    }

    char m_bytes[INLINE_CAPACITY]{};
    std::uint8_t m_inlineSize = 0;
    Storage m_storage = Storage::INLINE;
};

static_assert(sizeof(JsonKey) == 24, "a member of an object is a key and a value in one cache line");

}  // namespace ZRCore::Utils
