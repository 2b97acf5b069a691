#include "apps/patrol/PatrolOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
constexpr const char* kUsage =
    "usage: patrol [--data DIR] [--frames N]\n"
    "  --data DIR   folder for the preferences file and every file the game writes\n"
    "  --frames N   run N simulated frames, then quit\n";

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}
}  // namespace

std::optional<PatrolOptions> PatrolOptions::Parse(int argc, char** argv) {
    PatrolOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            options.helpShown = true;
            return options;
        }
        if (argument == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (argument == "--frames" && hasValue) {
            options.frames = ParseCount(argv[++i]);
            if (!options.frames) {
                std::fprintf(stderr, "patrol: --frames needs a whole number of at least 0, not '%s'\n", argv[i]);
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "patrol: unknown or incomplete argument '%s'\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    return options;
}
