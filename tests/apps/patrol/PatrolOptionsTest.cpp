// The command line as the program reads it: what each accepted line sets, and the lines it refuses.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/patrol/PatrolOptions.h"

namespace {

// Builds an argument list as main receives it, with a program name at index 0. Taking the vector
// by value gives argv writable characters, and they live until the parse returns.
std::optional<PatrolOptions> Parse(std::vector<std::string> arguments) {
    // The name goes in before any pointer is taken: the insertion moves the strings, and a short
    // string's characters can move with it, which would leave earlier pointers dangling.
    arguments.insert(arguments.begin(), "patrol");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return PatrolOptions::Parse(static_cast<int>(argv.size()), argv.data());
}

// A row pairs a line with the checks that its parsed options must pass. The name becomes part of
// the test's name, so it has to be unique within the table and made of letters, digits or
// underscores.
struct AcceptedLine {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(const PatrolOptions&)> expect;
};

// GoogleTest finds this overload through the row's namespace and shows the name when a case fails,
// where it would otherwise dump the struct's bytes.
void PrintTo(const AcceptedLine& line, std::ostream* out) { *out << line.name; }

class PatrolOptionsAcceptTest : public testing::TestWithParam<AcceptedLine> {};

// The assertion ends the test when parsing gave nothing, so the row's checks never dereference an
// empty optional.
TEST_P(PatrolOptionsAcceptTest, SetsWhatTheFlagsSay) {
    const auto options = Parse(GetParam().arguments);
    ASSERT_TRUE(options);
    GetParam().expect(*options);
}

// Beyond plain values, the rows settle how dashes are read: joined by an equals sign, even "--odd"
// is a folder's name. Asking for help still yields options, with helpShown set, although another
// flag stands on the line.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PatrolOptionsAcceptTest,
    testing::Values(
        AcceptedLine{"Nothing",
                     {},
                     [](const PatrolOptions& o) {
                         EXPECT_TRUE(o.dataFolder.empty());
                         EXPECT_FALSE(o.frames || o.seconds || o.autoplayLevels || o.seed);
                         EXPECT_EQ(o.ads, AdFill::Fill);
                         EXPECT_EQ(o.consent, ConsentAnswer::Accept);
                         EXPECT_FALSE(o.offline || o.log || o.helpShown);
                     }},
        AcceptedLine{"AccountOfARun",
                     {"--data", "d", "--seconds", "2.5", "--pause-at", "4", "--pause-at", "1", "--offline", "--log"},
                     [](const PatrolOptions& o) {
                         EXPECT_EQ(o.dataFolder, "d");
                         // 2.5 has an exact float form, so plain equality is enough here.
                         EXPECT_EQ(o.seconds, 2.5f);
                         // Pauses come back in ascending order, not in the order typed: 4 then 1
                         // becomes 1, 4.
                         EXPECT_EQ(o.pauseAt, (std::vector<float>{1.0f, 4.0f}));
                         EXPECT_TRUE(o.offline && o.log);
                     }},
        AcceptedLine{"Frames", {"--frames", "0"}, [](const PatrolOptions& o) { EXPECT_EQ(o.frames, 0); }},
        AcceptedLine{"Autoplay",
                     {"--autoplay", "3", "--seed", "-7", "--ads", "nofill"},
                     [](const PatrolOptions& o) {
                         EXPECT_EQ(o.autoplayLevels, 3);
                         // A single leading dash with a digit is a negative value, whereas
                         // "--offline" after --seed is refused as another flag.
                         EXPECT_EQ(o.seed, -7);
                         EXPECT_EQ(o.ads, AdFill::NoFill);
                     }},
        AcceptedLine{"DeclinedConsent",
                     {"--consent", "decline"},
                     [](const PatrolOptions& o) { EXPECT_EQ(o.consent, ConsentAnswer::Decline); }},
        AcceptedLine{"FailingAds", {"--ads", "fail"}, [](const PatrolOptions& o) { EXPECT_EQ(o.ads, AdFill::Fail); }},
        AcceptedLine{"ValueAfterAnEqualsSign",
                     {"--data=--odd"},
                     [](const PatrolOptions& o) { EXPECT_EQ(o.dataFolder, "--odd"); }},
        AcceptedLine{"Help", {"--frames", "1", "--help"}, [](const PatrolOptions& o) { EXPECT_TRUE(o.helpShown); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The message is only a fragment to be found in the error text: a long one fixes the flag, limit
// and offending value, a short one such as "excludes" just the kind of refusal.
struct RefusedLine {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

void PrintTo(const RefusedLine& line, std::ostream* out) { *out << line.name; }

class PatrolOptionsRefuseTest : public testing::TestWithParam<RefusedLine> {};

// The capture has to start before the parse, which writes its complaint while it runs, and is
// collected before the checks so that standard error is restored whatever they find.
TEST_P(PatrolOptionsRefuseTest, AnswersNothingAndSaysWhy) {
    testing::internal::CaptureStderr();
    const auto options = Parse(GetParam().arguments);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(options);
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// The number rows probe different edges. 9223372036854775808 is one more than a signed 64-bit
// integer holds, and 3.4e38 still fits a float, yet both exceed the limit of 1000000000. "inf"
// gets the message about the lower bound instead. --data may come once while --pause-at may
// repeat, but each --pause-at takes a single value, so the 6 after "5" is refused. An ad answer
// has to be a word, not its number.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PatrolOptionsRefuseTest,
    testing::Values(
        RefusedLine{"FlagForASeed", {"--seed", "--offline"}, "--seed: needs a value, and '--offline' is another flag"},
        RefusedLine{"MissingValue", {"--data"}, "--data"},
        RefusedLine{"FractionOfAFrame", {"--frames", "1.5"}, "--frames: needs a whole number of at least 0, not '1.5'"},
        RefusedLine{"EndlessSeconds", {"--seconds", "inf"}, "--seconds: needs a number of at least 0"},
        RefusedLine{"SecondsBeyondTheLongestRun",
                    {"--seconds", "9223372036854775808"},
                    "--seconds: needs a number of at most 1000000000, and '9223372036854775808' is out of range"},
        RefusedLine{"LargestFloatOfSeconds", {"--seconds", "3.4e38"}, "is out of range"},
        RefusedLine{"PauseBeyondTheLongestRun", {"--pause-at", "1e10"}, "--pause-at: needs a number of at most"},
        RefusedLine{"EmptyFolder", {"--data", ""}, "--data: needs a folder, not an empty text"},
        RefusedLine{"TwoFolders", {"--data", "a", "--data", "b"}, "--data: At Most 1 required but received 2"},
        RefusedLine{"FramesAndSeconds", {"--frames", "1", "--seconds", "1"}, "excludes"},
        RefusedLine{"NoLevels", {"--autoplay", "0"}, "--autoplay: needs a whole number of at least 1, not '0'"},
        RefusedLine{"AutoplayForSomeSeconds", {"--autoplay", "2", "--seconds", "5"}, "excludes"},
        RefusedLine{"WordForASeed", {"--seed", "x"}, "--seed: needs a whole number, not 'x'"},
        RefusedLine{"UnknownAdAnswer", {"--ads", "sometimes"}, "--ads: needs one of fail|fill|nofill, not 'sometimes'"},
        RefusedLine{
            "UnknownConsentAnswer", {"--consent", "maybe"}, "--consent: needs one of accept|decline, not 'maybe'"},
        RefusedLine{"AdAnswerByNumber", {"--ads", "1"}, "--ads: needs one of"},
        RefusedLine{"TwoValuesForOnePause", {"--pause-at", "5", "6"}, "6"},
        RefusedLine{"UnknownFlag", {"--fast"}, "--fast"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
