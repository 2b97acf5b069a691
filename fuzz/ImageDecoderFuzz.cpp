// Fuzz target of the image size reader behind the web image cache: the bytes of a download or of
// a cached file (which any process may have damaged) either give a texture of a size above zero or
// nothing, with no crash, no read beyond them and no undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzRequire.h"
#include "sdk/services/WebImage/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texture = ZRCore::Utils::ImageDecoder::Decode(std::span(data, size));
    zrfuzz::Require(!texture || (texture->width > 0 && texture->height > 0), "ImageDecoderFuzz",
                    "a texture without a size");
    return 0;
}
