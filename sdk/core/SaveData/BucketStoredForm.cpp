#include "sdk/core/SaveData/BucketStoredForm.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/SaveData/BucketEnvelope.h"
#include "sdk/core/SaveData/SplicedGzip.h"

namespace ZRCore::SaveData {
namespace {

using Utils::JsonObject;
using Utils::JsonSerializer;
using Utils::JsonValue;

// A segment takes members until its text reaches this size: small enough that re-encoding the one
// that changed costs little beside the commit, large enough that each compresses nearly as well as
// the whole table would.
constexpr std::size_t SEGMENT_BYTES = 4096;
// Segments stored as they are, in Base64, stay far below the size a load accepts: past this many
// bytes of them in one text, a changed segment is compressed at once.
constexpr std::size_t MAX_STORED_AS_IT_IS_BYTES = std::size_t{1} << 20;
constexpr std::string_view TABLE_OPENING = "{";
constexpr std::string_view TABLE_CLOSING = "}";
constexpr std::string_view MEMBER_SEPARATOR = ", ";

// The member's text as the compact writer puts it in the table, led by its separator.
std::string MemberText(const JsonObject& table, std::size_t position) {
    const Utils::JsonMember& member = *std::next(table.begin(), static_cast<std::ptrdiff_t>(position));
    std::string text(position == 0 ? std::string_view() : MEMBER_SEPARATOR);
    const bool written = JsonSerializer::JsonEncode(JsonValue(std::string(member.key.View())), text) &&
                         (text += ':', JsonSerializer::JsonEncode(member.value, text));
    if (!written) throw InvalidOperationException("the key table nests too deeply to be written");
    return text;
}

}  // namespace

void BucketStoredForm::Reset() noexcept { m_reset = true; }

void BucketStoredForm::MemberChanged(std::size_t position) {
    if (!m_reset) m_changed.insert(position);
}

void BucketStoredForm::MemberRemoved(std::size_t position) {
    if (m_reset) return;
    const auto [index, first] = Locate(position);
    if (index < m_segments.size()) {
        Segment& segment = m_segments[index];
        const std::size_t local = position - first;
        const std::uint32_t start = local == 0 ? 0 : segment.ends[local - 1];
        const std::uint32_t length = segment.ends[local] - start;
        segment.json.erase(start, length);
        segment.ends.erase(segment.ends.begin() + static_cast<std::ptrdiff_t>(local));
        for (std::size_t later = local; later < segment.ends.size(); ++later) segment.ends[later] -= length;
        segment.state = State::Changed;
        if (segment.ends.empty()) m_segments.erase(m_segments.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::set<std::size_t> moved;
    for (const std::size_t changed : m_changed)
        if (changed != position) moved.insert(changed > position ? changed - 1 : changed);
    // The member that is now the first loses its separator.
    if (position == 0 && MemberCount() > 0) moved.insert(0);
    m_changed = std::move(moved);
}

std::string BucketStoredForm::Text(const JsonObject& table) {
    try {
        Update(table);
        return Assemble();
    } catch (...) {
        m_reset = true;
        throw;
    }
}

void BucketStoredForm::Update(const JsonObject& table) {
    // A table with fewer members than the segments hold has changed in a way not reported.
    if (m_reset || MemberCount() > table.Count()) {
        m_segments.clear();
        m_changed.clear();
        m_reset = false;
        Append(table, State::Built);
    } else {
        Reencode(table);
        Append(table, State::Changed);
    }
    std::size_t storedAsItIs = 0;
    for (Segment& segment : m_segments) {
        switch (segment.state) {
            case State::Changed:
                segment.crc = SplicedGzip::Crc(segment.json);
                storedAsItIs += segment.json.size();
                if (storedAsItIs > MAX_STORED_AS_IT_IS_BYTES) {
                    segment.piece = SplicedGzip::CompressedPiece(segment.json);
                    segment.state = State::Compressed;
                    break;
                }
                segment.piece = SplicedGzip::StoredPiece(segment.json);
                segment.state = State::Stored;
                break;
            case State::Built:
                segment.crc = SplicedGzip::Crc(segment.json);
                [[fallthrough]];
            case State::Stored:
                segment.piece = SplicedGzip::CompressedPiece(segment.json);
                segment.state = State::Compressed;
                break;
            case State::Compressed:
                break;
        }
    }
}

void BucketStoredForm::Reencode(const JsonObject& table) {
    for (const std::size_t position : m_changed) {
        const auto [index, first] = Locate(position);
        // A member added since the last text is encoded with the others added.
        if (index == m_segments.size()) break;
        Segment& segment = m_segments[index];
        const std::size_t local = position - first;
        const std::uint32_t start = local == 0 ? 0 : segment.ends[local - 1];
        const std::string text = MemberText(table, position);
        const auto growth = static_cast<std::int64_t>(text.size()) - (segment.ends[local] - start);
        segment.json.replace(start, segment.ends[local] - start, text);
        for (std::size_t later = local; later < segment.ends.size(); ++later)
            segment.ends[later] = static_cast<std::uint32_t>(segment.ends[later] + growth);
        segment.state = State::Changed;
    }
    m_changed.clear();
}

void BucketStoredForm::Append(const JsonObject& table, State state) {
    for (std::size_t position = MemberCount(); position < table.Count(); ++position) {
        if (m_segments.empty() || m_segments.back().json.size() >= SEGMENT_BYTES) m_segments.emplace_back();
        Segment& segment = m_segments.back();
        segment.json += MemberText(table, position);
        segment.ends.push_back(static_cast<std::uint32_t>(segment.json.size()));
        // A segment compressed already that takes a new member is stored as it is again.
        segment.state = state;
    }
}

std::size_t BucketStoredForm::MemberCount() const noexcept {
    std::size_t count = 0;
    for (const Segment& segment : m_segments) count += segment.ends.size();
    return count;
}

std::pair<std::size_t, std::size_t> BucketStoredForm::Locate(std::size_t position) const noexcept {
    std::size_t first = 0;
    for (std::size_t index = 0; index < m_segments.size(); ++index) {
        const std::size_t count = m_segments[index].ends.size();
        if (position < first + count) return {index, first};
        first += count;
    }
    return {m_segments.size(), first};
}

std::string BucketStoredForm::Assemble() const {
    static const std::string head = SplicedGzip::Head(TABLE_OPENING);
    const std::string opening = BucketEnvelope::CompressedEnvelopeOpening();
    std::size_t size = opening.size() + head.size() + BucketEnvelope::COMPRESSED_ENVELOPE_CLOSING.size() + 32;
    for (const Segment& segment : m_segments) size += segment.piece.size();
    std::string text;
    text.reserve(size);
    text += opening;
    text += head;
    std::uint32_t crc = SplicedGzip::Crc(TABLE_OPENING);
    std::uint64_t length = TABLE_OPENING.size();
    for (const Segment& segment : m_segments) {
        text += segment.piece;
        crc = SplicedGzip::Combine(crc, segment.crc, segment.json.size());
        length += segment.json.size();
    }
    crc = SplicedGzip::Combine(crc, SplicedGzip::Crc(TABLE_CLOSING), TABLE_CLOSING.size());
    text += SplicedGzip::Tail(TABLE_CLOSING, crc, length + TABLE_CLOSING.size());
    text += BucketEnvelope::COMPRESSED_ENVELOPE_CLOSING;
    return text;
}

}  // namespace ZRCore::SaveData
