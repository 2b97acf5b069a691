#pragma once
// Textures from the bytes of a PNG or JPEG file, for the web image cache. The engine's textures
// hold no pixels, so decoding reads the image's size from its header: the PNG header chunk, or
// the JPEG frame header. Stateless; safe from any thread.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/engine/MediaAssets.h"

namespace ZRCore::Utils {

class ImageDecoder {
public:
    ImageDecoder() = delete;

    // Null when the bytes are not a PNG or JPEG image of a size above zero.
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace ZRCore::Utils
