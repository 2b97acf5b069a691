#pragma once
// The stored text of one bucket's key table (BucketEnvelope's compressed form), kept between saves
// so that a save re-encodes only what changed since the last one.
//
// The members' JSON texts are held in segments of a few KiB, and each segment's deflate blocks in
// a piece of the gzip member (SplicedGzip). A segment whose members changed is re-encoded member by
// member and stored uncompressed, since it is likely to change again; one that then goes a save
// without a change is compressed, once. The first text after Reset compresses every segment. The
// gzip member holds the table's compact JSON, byte for byte as the JSON writer gives it.
//
// The bucket reports every change to its table: a value replaced at a position, a member removed
// (the later ones move down); members added at the end are found by Text. Main thread only.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::SaveData {

class BucketStoredForm {
public:
    // The table was replaced or changed in a way not reported: the next Text encodes it afresh.
    void Reset() noexcept;
    void MemberChanged(std::size_t position);
    void MemberRemoved(std::size_t position);

    // The stored text of the table. Throws InvalidOperationException when a value nests too deeply
    // to be written or compression fails; the next Text then encodes the table afresh.
    [[nodiscard]] std::string Text(const Utils::JsonObject& table);

private:
    enum class State {
        Built,       // encoded at a Reset: compressed next
        Changed,     // a member changed since the last text: stored as it is next
        Stored,      // stored as it is in the last text: compressed next
        Compressed,  // its piece stands
    };
    struct Segment {
        std::string json;                 // its members' texts, each but the table's first led by ", "
        std::vector<std::uint32_t> ends;  // where each member's text ends in json
        std::string piece;                // the Base64 of its deflate blocks
        std::uint32_t crc = 0;            // the check value of json
        State state = State::Changed;
    };

    void Update(const Utils::JsonObject& table);
    void Reencode(const Utils::JsonObject& table);
    void Append(const Utils::JsonObject& table, State state);
    [[nodiscard]] std::size_t MemberCount() const noexcept;
    // The segment holding the member at position and the position of its first member; the
    // segment count when no segment holds it.
    [[nodiscard]] std::pair<std::size_t, std::size_t> Locate(std::size_t position) const noexcept;
    [[nodiscard]] std::string Assemble() const;

    std::vector<Segment> m_segments;
    std::set<std::size_t> m_changed;  // positions of members whose value changed since the last text
    bool m_reset = true;
};

}  // namespace ZRCore::SaveData
