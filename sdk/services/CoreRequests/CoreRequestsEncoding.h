#pragma once
// The request list inside the request file, in a binary form of our own: a tag that names the form
// and its version, the number of requests, then each request's fields (method, endpoint, base
// address, body, headers, keepable flag, payload). Integers are little-endian; a text is its byte
// length (32-bit) followed by its bytes. Callbacks are not kept. Stateless; safe from any thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sdk/services/CoreRequests/CoreRequest.h"

namespace ZRCore::CoreRequests {

class CoreRequestsEncoding {
public:
    struct Encoded {
        std::vector<std::uint8_t> bytes;
        std::size_t count = 0;  // the requests that fitted: the leading ones
    };

    CoreRequestsEncoding() = delete;

    // The leading requests whose encoding fits in maxBytes. Throws ArgumentException for a payload
    // value that is an array or an object (the request form has none).
    [[nodiscard]] static Encoded Encode(std::span<const CoreRequest> requests, std::size_t maxBytes);
    // Throws FormatException unless the bytes begin with a whole list in this form (another form,
    // cut short, a method or value kind out of range); bytes after the list are ignored.
    [[nodiscard]] static std::vector<CoreRequest> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace ZRCore::CoreRequests
