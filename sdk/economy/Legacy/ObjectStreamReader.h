#pragma once
// Reads the binary object stream of a legacy cache into its objects, accepting only the record
// kinds the cache is written with and only the classes and members of CacheShapes. Every count,
// length and nesting depth is bounded before anything is allocated for it; an unexpected record,
// class, member or member type ends the read with a FormatException at the point it appears.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sdk/economy/Legacy/CacheShapes.h"
#include "sdk/economy/Legacy/ObjectGraph.h"
#include "sdk/economy/Legacy/ObjectStreamCursor.h"

namespace ZRVorna {

class ObjectStreamReader {
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;
    static constexpr std::int32_t MAX_MEMBERS = 16;
    static constexpr std::int32_t MAX_ARRAY_LENGTH = 1 << 16;
    static constexpr std::size_t MAX_OBJECTS = 1 << 17;
    static constexpr std::size_t MAX_LIBRARIES = 16;
    // Records nested inside one another; the cache's own shapes need nine.
    static constexpr int MAX_DEPTH = 12;

    [[nodiscard]] static ObjectGraph Read(std::span<const std::uint8_t> stream);

private:
    // A class as its first record declared it, for the records that refer back to it.
    struct ClassLayout {
        const CacheClassShape* shape = nullptr;
        std::vector<const CacheMemberShape*> members;  // in stream order
    };

    explicit ObjectStreamReader(std::span<const std::uint8_t> stream) noexcept : m_cursor(stream) {}

    void ReadHeader();
    // A record in a member or element slot.
    [[nodiscard]] StreamValue ReadValue(int depth);
    // The record of that kind byte at the top level or in a slot.
    [[nodiscard]] ObjectReference ReadObject(std::uint8_t recordKind, int depth);
    [[nodiscard]] ObjectReference ReadClass(std::uint8_t recordKind, int depth);
    [[nodiscard]] ObjectReference ReadArray(int depth);
    [[nodiscard]] ObjectReference ReadText();
    void ReadLibrary();
    [[nodiscard]] ClassLayout ReadLayout(bool systemClass);
    void ReadMemberType(const CacheMemberShape& member, StreamMemberType declared);
    [[nodiscard]] std::string ReadTypeName();
    [[nodiscard]] StreamValue ReadPrimitive(StreamPrimitive primitive);
    [[nodiscard]] ObjectReference Store(std::int32_t id, StreamObject object);

    ObjectStreamCursor m_cursor;
    ObjectGraph m_graph;
    std::unordered_map<std::int32_t, ClassLayout> m_layouts;  // by the id of the object that declared it
    std::unordered_set<std::int32_t> m_libraries;
};

}  // namespace ZRVorna
