// Fuzz target of the deployment file, which a person writes by hand. Reading any text never
// crashes, leaks or overflows the stack (millions of brackets once cost hundreds of megabytes),
// and a file that is accepted names every server it must.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzRequire.h"
#include "apps/patrol/DeploymentConfig.h"

namespace {
void Require(bool condition, const char* what) { zrfuzz::Require(condition, "DeploymentConfigFuzz", what); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = DeploymentConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* config = std::get_if<DeploymentConfig>(&parsed)) {
        Require(!config->liveServer.empty() && !config->contentServer.empty() && !config->analyticsEndpoint.empty(),
                "an accepted file lacks a server");
        Require(!config->timeServer.host.empty() && config->timeServer.port != 0,
                "an accepted file lacks a time server");
    } else {
        Require(!std::get<std::string>(parsed).empty(), "a refusal gave no reason");
    }
    return 0;
}
