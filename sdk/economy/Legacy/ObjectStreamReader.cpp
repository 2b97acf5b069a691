/*
 * Walks the stream record by record in one forward pass and files each object under its id. Read
 * handles the top level; class members and array elements go through ReadValue, which can lead
 * back into ReadClass or ReadArray, so nested records are read by recursion with a depth count.
 * Class layouts and library ids are remembered as they are declared, and later records may only
 * refer to ones already seen. Object references are kept as bare ids, so they may point forward;
 * apart from the root, whether their targets exist is left to the binder.
 */
#include "sdk/economy/Legacy/ObjectStreamReader.h"

#include <string>
#include <utility>

#include "platform/engine/Exceptions.h"

namespace ZRVorna {
namespace {

// The record kinds a cache is written with; every other kind is refused.
enum RecordKind : std::uint8_t {
    STREAM_HEADER = 0,
    // Reuses the layout of an earlier class record instead of repeating its names and types.
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    OBJECT_STRING = 6,
    ARRAY = 7,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    LIBRARY = 12,
};

constexpr std::uint8_t SINGLE_DIMENSION_ARRAY = 0;
constexpr std::int32_t STREAM_MAJOR_VERSION = 1;
constexpr std::int32_t STREAM_MINOR_VERSION = 0;

[[noreturn]] void Refuse(const std::string& why) { throw ZRCore::FormatException("object stream: " + why); }

}  // namespace

ObjectGraph ObjectStreamReader::Read(std::span<const std::uint8_t> stream) {
    ObjectStreamReader reader(stream);
    reader.ReadHeader();
    // The loop ends only at the end record; a stream that runs out before it makes Byte throw.
    for (std::uint8_t kind = reader.m_cursor.Byte(); kind != MESSAGE_END; kind = reader.m_cursor.Byte()) {
        if (kind == LIBRARY)
            reader.ReadLibrary();
        else
            static_cast<void>(reader.ReadObject(kind, 0));
    }
    // The root may be any record in the stream, so this can only be tested at the end.
    if (!reader.m_graph.objects.contains(reader.m_graph.rootId)) Refuse("the root object is missing");
    return std::move(reader.m_graph);
}

void ObjectStreamReader::ReadHeader() {
    if (m_cursor.Byte() != STREAM_HEADER) Refuse("it does not start with a stream header");
    m_graph.rootId = m_cursor.Int32();
    static_cast<void>(m_cursor.Int32());  // the header id, which nothing refers to
    const std::int32_t major = m_cursor.Int32();
    const std::int32_t minor = m_cursor.Int32();
    if (major != STREAM_MAJOR_VERSION || minor != STREAM_MINOR_VERSION)
        Refuse("version " + std::to_string(major) + "." + std::to_string(minor));
}

StreamValue ObjectStreamReader::ReadValue(int depth) {
    // Tested before anything is read, to bound the recursion. A top-level record has depth 0 and
    // its slots depth 1, so a slot at depth 12 is read and one at 13 is refused.
    if (depth > MAX_DEPTH) Refuse("records nest too deeply");
    std::uint8_t kind = m_cursor.Byte();
    // A library is declared just before the first class record that needs it.
    while (kind == LIBRARY) {
        ReadLibrary();
        kind = m_cursor.Byte();
    }
    if (kind == OBJECT_NULL) return std::monostate{};
    if (kind == MEMBER_REFERENCE) {
        // The target may come later in the stream, so its existence is not checked here. Id 0 can
        // be refused at once, since Store accepts no object with it.
        const std::int32_t id = m_cursor.Int32();
        if (id == 0) Refuse("a reference to object 0");
        return ObjectReference{id};
    }
    return ReadObject(kind, depth);
}

ObjectReference ObjectStreamReader::ReadObject(std::uint8_t recordKind, int depth) {
    switch (recordKind) {
        case CLASS_WITH_ID:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES:
            return ReadClass(recordKind, depth);
        case ARRAY:
            return ReadArray(depth);
        case OBJECT_STRING:
            return ReadText();
        default:
            Refuse("a record of kind " + std::to_string(recordKind));
    }
}

// Settles the layout first, because the member values that follow carry no names and can only be
// told apart by its order.
ObjectReference ObjectStreamReader::ReadClass(std::uint8_t recordKind, int depth) {
    const std::int32_t id = m_cursor.Int32();
    ClassLayout layout;
    if (recordKind == CLASS_WITH_ID) {
        // The second id names the object whose record declared the class. If object 3 declared a
        // pair class, a record with ids 7 and 3 reads object 7 with the members of object 3.
        const auto declared = m_layouts.find(m_cursor.Int32());
        if (declared == m_layouts.end()) Refuse("a class record refers to an undeclared class");
        layout = declared->second;
    } else {
        layout = ReadLayout(recordKind == SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
        // Registered before the member values are read, so a record nested in them can already
        // refer to this class.
        if (!m_layouts.emplace(id, layout).second) Refuse("object " + std::to_string(id) + " is declared twice");
    }
    StreamObject object;
    object.kind = layout.shape->kind;
    object.members.reserve(layout.members.size());
    for (const CacheMemberShape* member : layout.members) {
        // A primitive is written as its bare value with no record kind byte, so passing it to
        // ReadValue would take its first byte for a kind.
        StreamValue value =
            member->type == StreamMemberType::PRIMITIVE ? ReadPrimitive(member->primitive) : ReadValue(depth + 1);
        // The name comes from the shape, not the stream, so the binder finds the member however
        // the stream spelled it.
        object.members.emplace_back(member->name, value);
    }
    // Stored after its members, so nested objects enter the graph before the one that holds them.
    return Store(id, std::move(object));
}

// Reads the parts in the order the stream fixes: class name, member count, all names, all type
// bytes, the details of each type and, for a class outside the platform library, its library id.
// Members of the shape that the stream omits are not refused; the binder sees them as null.
ObjectStreamReader::ClassLayout ObjectStreamReader::ReadLayout(bool systemClass) {
    const std::string name = ReadTypeName();
    ClassLayout layout;
    layout.shape = CacheShapes::FindClass(name, systemClass);
    if (layout.shape == nullptr) Refuse("unexpected class '" + name + "'");
    const std::int32_t memberCount = m_cursor.Int32();
    if (memberCount < 0 || memberCount > MAX_MEMBERS) Refuse(std::to_string(memberCount) + " members");
    for (std::int32_t i = 0; i < memberCount; ++i) {
        const std::string memberName = m_cursor.Text(MAX_TEXT_BYTES);
        const CacheMemberShape* member = CacheShapes::FindMember(*layout.shape, memberName);
        if (member == nullptr) Refuse("unexpected member '" + memberName + "' of '" + name + "'");
        // Entries are compared by address, so two spellings that find the same table entry also
        // count as a repeat.
        for (const CacheMemberShape* earlier : layout.members)
            if (earlier == member) Refuse("member '" + memberName + "' appears twice");
        layout.members.push_back(member);
    }
    std::vector<StreamMemberType> declared;
    declared.reserve(layout.members.size());
    // The type bytes of all members come before the first detail, hence two passes. With a single
    // loop, the second member's type byte would be taken for the first member's detail.
    for (std::size_t i = 0; i < layout.members.size(); ++i) declared.push_back(StreamMemberType{m_cursor.Byte()});
    for (std::size_t i = 0; i < layout.members.size(); ++i) ReadMemberType(*layout.members[i], declared[i]);
    // The id is present only for a class that is not a system class; reading it for a system class
    // would shift every later read by four bytes.
    if (!systemClass && !m_libraries.contains(m_cursor.Int32())) Refuse("a class of an undeclared library");
    return layout;
}

// Must consume exactly the details the declared type carries: one byte for a primitive, a type
// name for a system class, a type name and a library id for another class.
void ObjectStreamReader::ReadMemberType(const CacheMemberShape& member, StreamMemberType declared) {
    if (declared != member.type) Refuse("member '" + std::string(member.name) + "' has an unexpected type");
    switch (declared) {
        case StreamMemberType::PRIMITIVE:
            if (m_cursor.Byte() != static_cast<std::uint8_t>(member.primitive))
                Refuse("member '" + std::string(member.name) + "' has an unexpected primitive type");
            return;
        case StreamMemberType::SYSTEM_CLASS:
        case StreamMemberType::CLASS:
            if (ReadTypeName() != member.typeName)
                Refuse("member '" + std::string(member.name) + "' has an unexpected class");
            if (declared == StreamMemberType::CLASS && !m_libraries.contains(m_cursor.Int32()))
                Refuse("member '" + std::string(member.name) + "' names an undeclared library");
            return;
        default:
            return;  // a text member carries no further type information
    }
}

ObjectReference ObjectStreamReader::ReadArray(int depth) {
    const std::int32_t id = m_cursor.Int32();
    if (m_cursor.Byte() != SINGLE_DIMENSION_ARRAY) Refuse("an array of an unexpected kind");
    if (m_cursor.Int32() != 1) Refuse("an array of more than one dimension");
    const std::int32_t length = m_cursor.Int32();
    // Every element takes at least one byte, so a longer array cannot be in the stream.
    if (length < 0 || length > MAX_ARRAY_LENGTH || static_cast<std::size_t>(length) > m_cursor.Remaining())
        Refuse("an array of " + std::to_string(length) + " elements");
    if (StreamMemberType{m_cursor.Byte()} != StreamMemberType::SYSTEM_CLASS) Refuse("an array of unexpected elements");
    const std::string elementName = ReadTypeName();
    const std::optional<CacheShapeKind> kind = CacheShapes::FindArray(elementName);
    if (!kind) Refuse("an array of unexpected class '" + elementName + "'");
    StreamObject array;
    array.kind = *kind;
    array.elements.reserve(static_cast<std::size_t>(length));
    // Null elements are kept as they are; the binder refuses them when it walks the pairs.
    for (std::int32_t i = 0; i < length; ++i) array.elements.push_back(ReadValue(depth + 1));
    return Store(id, std::move(array));
}

ObjectReference ObjectStreamReader::ReadText() {
    const std::int32_t id = m_cursor.Int32();
    // The kind stays at its default, which is TEXT.
    StreamObject text;
    text.text = m_cursor.Text(MAX_TEXT_BYTES);
    return Store(id, std::move(text));
}

void ObjectStreamReader::ReadLibrary() {
    const std::int32_t id = m_cursor.Int32();
    // The text still has to be read, to move the cursor past it.
    static_cast<void>(m_cursor.Text(MAX_TEXT_BYTES));  // its name: any library may hold the cache's classes
    // Tested before the insert, so 16 libraries are accepted and the next one is refused.
    if (m_libraries.size() == MAX_LIBRARIES) Refuse("too many libraries");
    if (!m_libraries.insert(id).second) Refuse("library " + std::to_string(id) + " is declared twice");
}

// The name is made canonical here because the shape tables hold canonical names; a raw name with
// its library qualification would not match them.
std::string ObjectStreamReader::ReadTypeName() { return CacheShapes::CanonicalTypeName(m_cursor.Text(MAX_TEXT_BYTES)); }

StreamValue ObjectStreamReader::ReadPrimitive(StreamPrimitive primitive) {
    switch (primitive) {
        case StreamPrimitive::BOOLEAN:
            return m_cursor.Boolean();
        case StreamPrimitive::INT32:
            // Widened with its sign, so that a StreamValue needs only one integer alternative.
            return std::int64_t{m_cursor.Int32()};
        case StreamPrimitive::INT64:
            return m_cursor.Int64();
    }
    Refuse("an unexpected primitive type");
}

// The single way into the graph for texts, classes and arrays, so the rules on ids and the object
// count hold for all three. Null and reference slots are not counted. Of two objects with one id
// the first would stay in the map, so the second ends the read rather than being lost.
ObjectReference ObjectStreamReader::Store(std::int32_t id, StreamObject object) {
    if (id == 0) Refuse("an object with id 0");
    if (m_graph.objects.size() == MAX_OBJECTS) Refuse("too many objects");
    if (!m_graph.objects.emplace(id, std::move(object)).second)
        Refuse("object " + std::to_string(id) + " appears twice");
    return ObjectReference{id};
}

}  // namespace ZRVorna
