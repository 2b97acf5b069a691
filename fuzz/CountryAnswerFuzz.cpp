// Fuzz target of the country lookup's answer, a text from a remote service: any answer gives a
// country code or none, with no crash, leak or stack overflow.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/services/Device/DeviceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static_cast<void>(
        ZRCore::Utils::DeviceSettings::CountryCodeOf(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
