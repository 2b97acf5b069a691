#pragma once
// A text resource: a file of any extension (.txt, .json, .bytes...) under the resources folder,
// named after its file without the extension.

#include <cstddef>
#include <span>
#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;

    // The file's content as it was read; binary files keep every byte.
    [[nodiscard]] std::span<const std::byte> bytes() const noexcept { return std::as_bytes(std::span(text)); }
};

}  // namespace engine
