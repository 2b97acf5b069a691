#pragma once

#include <string>

namespace ZRCore::Utils {

// The device's vendor id: identifies this installation on this device. Made once, from the
// engine's device identifier or at random where the device gives none, and kept in the device
// bucket. Main thread only.
class VendorID {
public:
    VendorID() = delete;

    // The stored id; otherwise a new one, stored before it is returned.
    [[nodiscard]] static std::string get();
    // "random" followed by the first 26 hexadecimal digits of a digest of the clock and a random
    // number: 32 characters.
    [[nodiscard]] static std::string GetRandomVendorID();
};

}  // namespace ZRCore::Utils
