#include "PatrolOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {
constexpr const char* kUsage =
    "usage: patrol [--data DIR] [--frames N | --seconds S] [--pause-at S]... [--offline] [--deploy FILE]\n"
    "              [--remote FILE] [--log]\n"
    "  --data DIR     folder for the preferences file and every file the game writes\n"
    "  --frames N     run N simulated frames, then quit\n"
    "  --seconds S    run S seconds of simulated time, then quit (30 unless --frames is given)\n"
    "  --pause-at S   at S seconds of simulated time the game goes to the background and comes back\n"
    "                 (may be given more than once)\n"
    "  --offline      the device has no network\n"
    "  --deploy FILE  JSON file of the deployment's servers and credentials (default: the shipped one)\n"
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

std::optional<std::filesystem::path> ParseFile(std::string_view flag, const char* text) {
    std::error_code error;
    if (std::filesystem::is_regular_file(text, error)) return text;
    std::fprintf(stderr, "patrol: %.*s needs a file, and '%s' is none\n", static_cast<int>(flag.size()), flag.data(),
                 text);
    return std::nullopt;
}

bool TakesValue(std::string_view argument) {
    for (const std::string_view flag : {"--data", "--frames", "--seconds", "--pause-at", "--deploy", "--remote"})
        if (argument == flag) return true;
    return false;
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
        // "--data --offline" would otherwise make a data folder named "--offline" and drop the flag.
        if (TakesValue(argument) && hasValue && std::string_view(argv[i + 1]).starts_with("--")) {
            std::fprintf(stderr, "patrol: %s needs a value, and '%s' is another flag\n", argv[i], argv[i + 1]);
            return std::nullopt;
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
        } else if (argument == "--pause-at" && hasValue) {
            const auto second = ParseSeconds(argv[++i]);
            if (!second) {
                std::fprintf(stderr, "patrol: --pause-at needs a number of at least 0, not '%s'\n", argv[i]);
                return std::nullopt;
            }
            options.pauseAt.push_back(*second);
        } else if (argument == "--offline") {
            options.offline = true;
        } else if (argument == "--remote" && hasValue) {
            options.remoteValuesFile = ParseFile(argument, argv[++i]);
            if (!options.remoteValuesFile) return std::nullopt;
        } else if (argument == "--deploy" && hasValue) {
            options.deploymentFile = ParseFile(argument, argv[++i]);
            if (!options.deploymentFile) return std::nullopt;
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
    std::ranges::sort(options.pauseAt);
    return options;
}
