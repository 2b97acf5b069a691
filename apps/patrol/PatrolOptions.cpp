#include "PatrolOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {
constexpr const char* kUsage =
    "usage: patrol [--data DIR] [--frames N | --seconds S] [--offline] [--remote FILE] [--log]\n"
    "  --data DIR     folder for the preferences file and every file the game writes\n"
    "  --frames N     run N simulated frames, then quit\n"
    "  --seconds S    run S seconds of simulated time, then quit (30 unless --frames is given)\n"
    "  --offline      the device has no network\n"
    "  --remote FILE  JSON file of the remote configuration's server values\n"
    "  --log          write the SDK's log lines to standard error\n";

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseCount(std::string_view text) {
    const auto count = ParseNumber<int>(text);
    return count && *count >= 0 ? count : std::nullopt;
}

std::optional<float> ParseSeconds(std::string_view text) {
    const auto seconds = ParseNumber<float>(text);
    return seconds && std::isfinite(*seconds) && *seconds >= 0.0f ? seconds : std::nullopt;
}
}  // namespace

std::optional<PatrolOptions> PatrolOptions::Parse(int argc, char** argv) {
    PatrolOptions options;
    bool secondsGiven = false;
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
        } else if (argument == "--seconds" && hasValue) {
            const auto seconds = ParseSeconds(argv[++i]);
            if (!seconds) {
                std::fprintf(stderr, "patrol: --seconds needs a number of at least 0, not '%s'\n", argv[i]);
                return std::nullopt;
            }
            options.seconds = *seconds;
            secondsGiven = true;
        } else if (argument == "--offline") {
            options.offline = true;
        } else if (argument == "--remote" && hasValue) {
            options.remoteValuesFile = argv[++i];
            std::error_code error;
            if (!std::filesystem::is_regular_file(*options.remoteValuesFile, error)) {
                std::fprintf(stderr, "patrol: --remote needs a file, and '%s' is none\n", argv[i]);
                return std::nullopt;
            }
        } else if (argument == "--log") {
            options.log = true;
        } else {
            std::fprintf(stderr, "patrol: unknown or incomplete argument '%s'\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    if (options.frames && secondsGiven) {
        std::fputs("patrol: give --frames or --seconds, not both\n", stderr);
        return std::nullopt;
    }
    return options;
}
