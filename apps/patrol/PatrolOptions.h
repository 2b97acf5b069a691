#pragma once
// The game program's command line.

#include <filesystem>
#include <optional>
#include <vector>

// How the ad stand-ins answer every load and show.
enum class AdFill {
    Fill,    // every load fills and every show plays
    NoFill,  // no load fills
    Fail,    // loads fill, and every show fails
};

// The player's answer to the consent form, where a consent country asks for it; the bot and the
// account of a run give it, having no player at a screen.
enum class ConsentAnswer {
    Accept,
    Decline,
};

struct PatrolOptions {
    // Simulated seconds an account of a run lasts unless the command line says otherwise: long
    // enough for a first boot to wait out its maximum loading time and reach the game scene.
    static constexpr float DEFAULT_SECONDS = 30.0f;
    // The longest --seconds or --pause-at (about 31 years): a larger number is a mistake, not a run.
    static constexpr float MAX_SECONDS = 1.0e9f;
    // Simulated seconds without level progress after which the autoplay counts a stall.
    static constexpr float AUTOPLAY_STALL_SECONDS = 600.0f;

    std::filesystem::path dataFolder;                       // empty: the user's data folder
    std::optional<int> frames;                              // run this many frames, then quit
    std::optional<float> seconds;                           // or this much time, then quit
    bool offline = false;                                   // the device reports no network
    std::optional<std::filesystem::path> remoteValuesFile;  // the remote configuration's server values
    std::optional<std::filesystem::path> deploymentFile;    // none: the shipped default deployment
    std::vector<float> pauseAt;                             // simulated seconds of a pause and resume, ascending
    bool log = false;                                       // the engine's and the SDK's log lines on standard error
    std::optional<int> autoplayLevels;                      // a bot plays this many levels
    std::optional<int> seed;                                // the engine's random numbers start from it
    AdFill ads = AdFill::Fill;
    ConsentAnswer consent = ConsentAnswer::Accept;
    float autoplayStallSeconds = AUTOPLAY_STALL_SECONDS;  // not on the command line: tests shorten it
    bool helpShown = false;                               // --help: usage printed, nothing to run

    // Prints usage or the fault to stderr and answers nothing for a bad command line.
    [[nodiscard]] static std::optional<PatrolOptions> Parse(int argc, char** argv);
};
