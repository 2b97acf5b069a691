// Fuzz target of remote texts read as values: a remote configuration value as a bool, a number or
// an integer, and as a version. Every conversion answers without a crash or undefined behaviour
// (out-of-range numbers included), and a version that parses compares equal to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "platform/vendors/remoteconfig/ConfigValue.h"
#include "sdk/settings/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const vendors::remoteconfig::ConfigValue value(text);
    static_cast<void>(value.AsBool());
    static_cast<void>(value.AsDouble());
    static_cast<void>(value.AsLong());
    const auto version = ZRFirebase::Version::Parse(text);
    zrfuzz::Require(!version || *version == *ZRFirebase::Version::Parse(text), "RemoteTextFuzz",
                    "a version differs from itself");
    return 0;
}
