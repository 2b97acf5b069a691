/*
 * Turns the command line into options, or into a refusal that names the flag and what it needs.
 * Validators check the text of a value before CLI11 converts it, and a pass over the raw arguments
 * first catches a flag standing where a value belongs. Help and refusals are both printed here, so
 * the caller has only the result to look at.
 */
#include "PatrolOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// Reads the whole text as one number, or answers nothing.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached too: "12x" parses as 12 but stops at the x, so it is refused. Empty
    // text and a number too large for the type come back as errors.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The checks below run on a flag's text before CLI11 converts it, so that a refusal says what the
// flag needs rather than that a conversion failed. Each answers empty for a good value.
CLI::Validator WholeNumber(std::optional<int> minimum) {
    // Without a minimum any int passes, negative ones included; with a minimum of 1, "0" is
    // refused and "1" passes.
    return {[minimum](const std::string& text) {
                const auto number = ParseNumber<int>(text);
                if (number && (!minimum || *number >= *minimum)) return std::string();
                return minimum ? fmt::format("needs a whole number of at least {}, not '{}'", *minimum, text)
                               : fmt::format("needs a whole number, not '{}'", text);
            },
            ""};
}

CLI::Validator Seconds() {
    return {[](const std::string& text) {
                const auto seconds = ParseNumber<float>(text);
                // from_chars also reads "inf" and "nan" as floats, so a successful parse alone
                // does not make a usable duration.
                if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0f)
                    return fmt::format("needs a number of at least 0, not '{}'", text);
                // The upper bound is tested apart from the lower one so that the message can name
                // the limit that was passed.
                if (*seconds > PatrolOptions::MAX_SECONDS)
                    return fmt::format("needs a number of at most {}, and '{}' is out of range",
                                       PatrolOptions::MAX_SECONDS, text);
                return std::string();
            },
            ""};
}

CLI::Validator Folder() {
    return {[](const std::string& text) {
                // An empty folder would silently become the user's default one.
                return text.empty() ? std::string("needs a folder, not an empty text") : std::string();
            },
            ""};
}

CLI::Validator ExistingFile() {
    return {[](const std::string& text) {
                // With the error code, a path that cannot be examined answers false instead of
                // throwing; a folder is refused as well.
                std::error_code error;
                return std::filesystem::is_regular_file(text, error)
                           ? std::string()
                           : fmt::format("needs a file, and '{}' is none", text);
            },
            ""};
}

// Turns the name into the enumerator's number, which CLI11 then converts.
template <typename Enum>
CLI::Validator Choice(const std::map<std::string, Enum>& choices) {
    // The map is sorted by name, so the refusal lists the names alphabetically: "fail|fill|nofill"
    // for the ads.
    std::string names;
    for (const auto& [name, value] : choices) names += (names.empty() ? "" : "|") + name;
    // The map and the names are captured by value, because the validator outlives the temporary
    // map it is made from. The text is taken by non-const reference, as it is rewritten below.
    return {[choices, names](std::string& text) {
                const auto choice = choices.find(text);
                if (choice == choices.end()) return fmt::format("needs one of {}, not '{}'", names, text);
                text = std::to_string(static_cast<int>(choice->second));
                return std::string();
            },
            ""};
}

// "--data --offline" would otherwise make a data folder of nothing and read as a missing value;
// the refusal names the flag that stood in the value's place.
void RefuseFlagsForValues(const CLI::App& app, int argc, char** argv) {
    // The last argument has no follower to test; if it lacks its value, the parser reports that.
    for (int i = 1; i + 1 < argc; ++i) {
        const CLI::Option* option = app.get_option_no_throw(argv[i]);
        const std::string_view next = argv[i + 1];
        // A plain flag expects no items, so "--offline --log" passes. Two dashes are required, so
        // a negative number such as -5 is not mistaken for a flag.
        if (option && option->get_items_expected_min() > 0 && next.starts_with("--"))
            throw CLI::ArgumentMismatch(fmt::format("{}: needs a value, and '{}' is another flag", argv[i], next));
    }
}

}  // namespace

// Answers nothing after a refusal, and options with helpShown set after --help, so the caller can
// tell the two apart. The callbacks below write into the local `options` by reference, so parsing
// has to finish before it is returned.
std::optional<PatrolOptions> PatrolOptions::Parse(int argc, char** argv) {
    PatrolOptions options;
    CLI::App app("The patrol game. At a terminal it is played full-screen; otherwise it prints an account of the run.",
                 "patrol");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("patrol: {}\nRun with --help for the usage.\n", error.what());
    });
    app.add_option("--data", options.dataFolder, "folder for the preferences file and every file the game writes")
        ->type_name("DIR")
        ->check(Folder());
    // The callback runs only when the flag is given, so "--frames 0" differs from no flag at all.
    // The pointer is kept for the exclusions below.
    auto* frames = app.add_option_function<int>(
                          "--frames", [&options](int count) { options.frames = count; }, "run N frames, then quit")
                       ->type_name("N")
                       ->check(WholeNumber(0));
    auto* seconds = app.add_option_function<float>(
                           "--seconds", [&options](float value) { options.seconds = value; },
                           fmt::format("run S seconds, then quit (an account of a run lasts {} unless --frames is "
                                       "given; the terminal game lasts until q)",
                                       DEFAULT_SECONDS))
                        ->type_name("S")
                        ->check(Seconds());
    // One value per mention: without allow_extra_args(false), a list option would also take the
    // values that follow the first.
    app.add_option("--pause-at", options.pauseAt,
                   "at S seconds the game goes to the background and comes back (may be given more than once)")
        ->type_name("S")
        ->allow_extra_args(false)
        ->check(Seconds());
    app.add_flag("--offline", options.offline, "the device has no network");
    app.add_option("--deploy", options.deploymentFile,
                   "JSON file of the deployment's servers and credentials (default: the shipped one)")
        ->type_name("FILE")
        ->check(ExistingFile());
    app.add_option("--remote", options.remoteValuesFile, "JSON file of the remote configuration's server values")
        ->type_name("FILE")
        ->check(ExistingFile());
    app.add_flag("--log", options.log, "write the engine's and the SDK's log lines to standard error");
    // A bot's run is measured in levels, so it is refused together with either of the other two
    // lengths.
    app.add_option_function<int>(
           "--autoplay", [&options](int levels) { options.autoplayLevels = levels; },
           "a bot plays N levels on simulated time and prints an account of each")
        ->type_name("N")
        ->check(WholeNumber(1))
        ->excludes(frames)
        ->excludes(seconds);
    app.add_option_function<int>(
           "--seed", [&options](int seed) { options.seed = seed; }, "the engine's random numbers start from S")
        ->type_name("S")
        ->check(WholeNumber(std::nullopt));
    app.add_option("--ads", options.ads, "how the ad stand-ins answer: fill (the default), nofill or fail")
        ->type_name("fill|nofill|fail")
        ->transform(Choice<AdFill>({{"fill", AdFill::Fill}, {"nofill", AdFill::NoFill}, {"fail", AdFill::Fail}}));
    app.add_option("--consent", options.consent,
                   "the answer to the consent form without a player at a terminal: accept (the default) or decline")
        ->type_name("accept|decline")
        ->transform(Choice<ConsentAnswer>({{"accept", ConsentAnswer::Accept}, {"decline", ConsentAnswer::Decline}}));
    // A run ends by frames or by seconds, not both.
    frames->excludes(seconds);

    try {
        // Runs inside the try because its exception is a ParseError too, and so is reported in the
        // same form as the parser's own refusals.
        RefuseFlagsForValues(app, argc, argv);
        // A folder given twice is refused by the parser itself: one of the two would be ignored.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CLI11's exit only prints and returns a code; it does not end the process.
        app.exit(help);
        options.helpShown = true;
        return options;
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return std::nullopt;
    }
    // Puts the pauses in time order, however they were typed: "--pause-at 5 --pause-at 2" becomes
    // 2, 5.
    std::ranges::sort(options.pauseAt);
    return options;
}
