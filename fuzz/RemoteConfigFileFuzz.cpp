// Fuzz target of the remote configuration's storage file, which a damaged disk or a person may
// change between runs. Loading any file never crashes, leaks or overflows the stack (a value
// nesting thousands of arrays once did), and every key it lists answers a value.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzRequire.h"
#include "platform/engine/Debug.h"
#include "platform/vendors/remoteconfig/RemoteConfig.h"

namespace {
using vendors::remoteconfig::RemoteConfig;

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "RemoteConfigFileFuzz", what); }

const std::filesystem::path& StorageFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("RemoteConfigFileFuzz-" + std::to_string(getpid()) + ".json");
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The refusals of damaged files are expected; printing each would drown the fuzzer's output.
    engine::Debug::SetConsoleOutput(false);
    {
        std::ofstream out(StorageFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto config = std::make_shared<RemoteConfig>(StorageFile());
    for (const std::string& key : config->Keys()) {
        const auto value = config->GetValue(key);
        static_cast<void>(value.AsBool());
        static_cast<void>(value.AsDouble());
        static_cast<void>(value.AsLong());
    }
    Require(config->GetValue("\x01 no such key").AsText().empty(), "a key that is not stored answered a value");
    return 0;
}
