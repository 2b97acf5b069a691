// Fuzz target of the request file's decoder. A file either gives its content or fails with
// IOException, and content either decodes to a request list or fails with FormatException; nothing
// else may escape, crash, leak, hang or allocate beyond the file's bound. A list that decodes must
// survive its own file: encoded, packed, unpacked and decoded again, it encodes to the same bytes.
//
// The first byte chooses what the rest is, so that the list decoder is reached as often as the
// layout (the seeds start with it): even, the file itself; odd, the decompressed content.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzRequire.h"
#include "platform/engine/Exceptions.h"
#include "sdk/services/CoreRequests/CoreRequestsEncoding.h"
#include "sdk/services/CoreRequests/CoreRequestsFile.h"

namespace {
using ZRCore::CoreRequests::CoreRequest;
using ZRCore::CoreRequests::CoreRequestsEncoding;
using ZRCore::CoreRequests::CoreRequestsFile;
using Bytes = std::vector<std::uint8_t>;

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "CoreRequestsFileFuzz", what); }

[[nodiscard]] Bytes Encode(const std::vector<CoreRequest>& requests) {
    const auto encoded = CoreRequestsEncoding::Encode(requests, CoreRequestsFile::MAX_CONTENT_BYTES);
    Require(encoded.count == requests.size(), "a decoded list does not fit the file again");
    return encoded.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span rest(data + 1, size - 1);
    std::vector<CoreRequest> requests;
    try {
        const Bytes content = data[0] % 2 == 0 ? CoreRequestsFile::Unpack(rest) : Bytes(rest.begin(), rest.end());
        requests = CoreRequestsEncoding::Decode(content);
    } catch (const ZRCore::IOException&) {
        return 0;
    } catch (const ZRCore::FormatException&) {
        return 0;
    }
    const Bytes encoded = Encode(requests);
    const Bytes readBack = CoreRequestsFile::Unpack(CoreRequestsFile::Pack(encoded));
    Require(readBack == encoded, "a packed list does not unpack to itself");
    Require(Encode(CoreRequestsEncoding::Decode(readBack)) == encoded, "a list round trip changed the list");
    return 0;
}
