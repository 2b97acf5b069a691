// Fuzz target of the ghost file, a recording kept on disk between runs: any text either gives a
// ghost or a reason, with no crash, leak or stack overflow, and a ghost read is written as a text
// that reads back to the same ghost once its floats have settled.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "kit/Ghosts/GhostData.h"

namespace {
using ZRGameplay::GhostData;

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "GhostFileFuzz", what); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<GhostData> ghost =
        GhostData::FromJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!ghost) {
        Require(!error.empty(), "a refused ghost gave no reason");
        return 0;
    }
    const std::optional<GhostData> again = GhostData::FromJsonText(ghost->ToJsonText(), error);
    Require(again.has_value(), "a written ghost does not read back");
    const std::optional<GhostData> settled = GhostData::FromJsonText(again->ToJsonText(), error);
    Require(settled && *settled == *again, "a ghost changes with every round trip");
    return 0;
}
