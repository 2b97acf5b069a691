#include "sdk/services/CoreRequests/CoreRequestsEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/Overloaded.h"
#include "sdk/services/CoreRequests/LittleEndian.h"

namespace ZRCore::CoreRequests {
namespace {

using Bytes = std::vector<std::uint8_t>;

// "ZRCQ" and the version of the form: a list in any other form reads as a decoding failure.
constexpr std::array<std::uint8_t, 5> FORM_TAG{'Z', 'R', 'C', 'Q', 1};

enum class ValueKind : std::uint8_t { Null, False, True, Int, Long, Float, Double, Text };

// The fewest bytes an item can take, which bounds a count read from the data by the bytes left.
constexpr std::size_t MIN_REQUEST_BYTES = 1 + 3 * 4 + 4 + 1 + 1;  // method, 3 texts, headers, 2 flags
constexpr std::size_t MIN_HEADER_BYTES = 3 * 4;                   // 3 texts
constexpr std::size_t MIN_PAYLOAD_ENTRY_BYTES = 4 + 1;            // key, value kind

class Writer {
public:
    explicit Writer(Bytes& out) noexcept : m_out(out) {}

    template <std::unsigned_integral T>
    void Unsigned(T value) {
        LittleEndian::Append(m_out, value);
    }
    void Kind(ValueKind kind) { Unsigned(static_cast<std::uint8_t>(kind)); }
    void Flag(bool value) { Unsigned(static_cast<std::uint8_t>(value ? 1 : 0)); }
    void Text(std::string_view text) {
        if (text.size() > std::numeric_limits<std::uint32_t>::max())
            throw ArgumentException("a request text is too long for the request file");
        Unsigned(static_cast<std::uint32_t>(text.size()));
        m_out.insert(m_out.end(), text.begin(), text.end());
    }

private:
    Bytes& m_out;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

    [[nodiscard]] std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > m_bytes.size()) throw FormatException("the request list is cut short");
        const auto taken = m_bytes.first(count);
        m_bytes = m_bytes.subspan(count);
        return taken;
    }
    template <std::unsigned_integral T>
    [[nodiscard]] T Unsigned() {
        return LittleEndian::Load<T>(Take(sizeof(T)).template first<sizeof(T)>());
    }
    // A value that must not pass `last`.
    [[nodiscard]] std::uint8_t Code(std::uint8_t last, const char* what) {
        const auto code = Unsigned<std::uint8_t>();
        if (code > last) throw FormatException(std::string("the request list holds an unknown ") + what);
        return code;
    }
    [[nodiscard]] bool Flag() { return Code(1, "flag value") == 1; }
    [[nodiscard]] std::string Text() {
        const auto bytes = Take(Unsigned<std::uint32_t>());
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    // The number of items that follow, each at least minItemBytes long.
    [[nodiscard]] std::size_t Count(std::size_t minItemBytes) {
        const std::size_t count = Unsigned<std::uint32_t>();
        if (count > m_bytes.size() / minItemBytes) throw FormatException("the request list is cut short");
        return count;
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

void WriteValue(Writer& writer, const Utils::JsonValue& value) {
    value.Visit(engine::Overloaded{
        [&](std::nullptr_t) { writer.Kind(ValueKind::Null); },
        [&](bool flag) { writer.Kind(flag ? ValueKind::True : ValueKind::False); },
        [&](std::int32_t number) {
            writer.Kind(ValueKind::Int);
            writer.Unsigned(std::bit_cast<std::uint32_t>(number));
        },
        [&](std::int64_t number) {
            writer.Kind(ValueKind::Long);
            writer.Unsigned(std::bit_cast<std::uint64_t>(number));
        },
        [&](float number) {
            writer.Kind(ValueKind::Float);
            writer.Unsigned(std::bit_cast<std::uint32_t>(number));
        },
        [&](double number) {
            writer.Kind(ValueKind::Double);
            writer.Unsigned(std::bit_cast<std::uint64_t>(number));
        },
        [&](const std::string& text) {
            writer.Kind(ValueKind::Text);
            writer.Text(text);
        },
        [](const auto&) { throw ArgumentException("a request payload value is an array or an object"); },
    });
}

[[nodiscard]] Utils::JsonValue ReadValue(Reader& reader) {
    switch (static_cast<ValueKind>(reader.Code(static_cast<std::uint8_t>(ValueKind::Text), "payload value kind"))) {
        case ValueKind::Null:
            return nullptr;
        case ValueKind::False:
            return false;
        case ValueKind::True:
            return true;
        case ValueKind::Int:
            return std::bit_cast<std::int32_t>(reader.Unsigned<std::uint32_t>());
        case ValueKind::Long:
            return std::bit_cast<std::int64_t>(reader.Unsigned<std::uint64_t>());
        case ValueKind::Float:
            return std::bit_cast<float>(reader.Unsigned<std::uint32_t>());
        case ValueKind::Double:
            return std::bit_cast<double>(reader.Unsigned<std::uint64_t>());
        case ValueKind::Text:
            return reader.Text();
    }
    throw FormatException("the request list holds an unknown payload value kind");  // unreachable: Code checked
}

void WriteRequest(Writer& writer, const CoreRequest& request) {
    writer.Unsigned(static_cast<std::uint8_t>(request.method));
    writer.Text(request.endpoint);
    writer.Text(request.uri);
    writer.Text(request.postData);
    writer.Unsigned(static_cast<std::uint32_t>(request.requestHeaders.size()));
    for (const auto& header : request.requestHeaders) {
        writer.Text(header.requestHeaderType);
        writer.Text(header.requestValue);
        writer.Text(header.credential);
    }
    writer.Flag(request.shouldCacheRequests);
    writer.Flag(request.authPayload.has_value());
    if (!request.authPayload) return;
    writer.Unsigned(static_cast<std::uint32_t>(request.authPayload->Count()));
    for (const auto& [key, value] : *request.authPayload) {
        writer.Text(key);
        WriteValue(writer, value);
    }
}

[[nodiscard]] CoreRequest ReadRequest(Reader& reader) {
    const auto method =
        static_cast<RequestMethod>(reader.Code(static_cast<std::uint8_t>(RequestMethod::PATCH), "method"));
    std::string endpoint = reader.Text();
    std::string uri = reader.Text();
    std::string postData = reader.Text();
    const std::size_t headerCount = reader.Count(MIN_HEADER_BYTES);
    std::vector<CoreRequestHeader> headers;
    headers.reserve(headerCount);
    for (std::size_t i = 0; i < headerCount; ++i) {
        std::string name = reader.Text();
        std::string value = reader.Text();
        // Read back by its name, which for a fixed kind is the kind's name.
        CoreRequestHeader& header = headers.emplace_back(RequestHeader::CUSTOM_HEADER, std::move(value), name);
        header.credential = reader.Text();
    }
    const bool keepable = reader.Flag();
    std::optional<Utils::JsonObject> payload;
    if (reader.Flag()) {
        payload.emplace();
        for (std::size_t i = reader.Count(MIN_PAYLOAD_ENTRY_BYTES); i > 0; --i) {
            std::string key = reader.Text();
            payload->Set(std::move(key), ReadValue(reader));
        }
    }
    return {method,
            std::move(endpoint),
            std::move(uri),
            std::move(postData),
            std::move(payload),
            std::move(headers),
            {},
            {},
            keepable};
}

}  // namespace

CoreRequestsEncoding::Encoded CoreRequestsEncoding::Encode(std::span<const CoreRequest> requests,
                                                           std::size_t maxBytes) {
    Encoded encoded;
    Writer writer(encoded.bytes);
    encoded.bytes.assign(FORM_TAG.begin(), FORM_TAG.end());
    writer.Unsigned(std::uint32_t{0});  // the count, filled in below
    if (encoded.bytes.size() > maxBytes) throw ArgumentException("the request list has no room for its own header");
    for (const auto& request : requests) {
        const std::size_t mark = encoded.bytes.size();
        WriteRequest(writer, request);
        if (encoded.bytes.size() > maxBytes) {
            encoded.bytes.resize(mark);
            break;
        }
        ++encoded.count;
    }
    LittleEndian::Store(std::span(encoded.bytes).subspan(FORM_TAG.size()).first<sizeof(std::uint32_t)>(),
                        static_cast<std::uint32_t>(encoded.count));
    return encoded;
}

std::vector<CoreRequest> CoreRequestsEncoding::Decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    const auto tag = reader.Take(FORM_TAG.size());
    if (!std::equal(tag.begin(), tag.end(), FORM_TAG.begin()))
        throw FormatException("the request list is in another form");
    const std::size_t count = reader.Count(MIN_REQUEST_BYTES);
    std::vector<CoreRequest> requests;
    requests.reserve(count);
    for (std::size_t i = 0; i < count; ++i) requests.push_back(ReadRequest(reader));
    return requests;
}

}  // namespace ZRCore::CoreRequests
