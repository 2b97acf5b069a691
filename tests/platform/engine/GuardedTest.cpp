/*
 * Checks that engine::Guarded keeps whatever a callback throws from reaching the caller and turns
 * it into a false result. Each throw is observed through the captured engine log, and in most
 * tests also through FaultLog, which collects the faults reported at the boundary. Both have to
 * exist before Guarded is called, because they gather reports as they happen. The parameterised
 * test covers kinds of thrown value, and the two plain tests cover lazy names and handlers that
 * throw themselves.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ComponentFaults.h"
#include "platform/engine/Guarded.h"
#include "tests/support/LogCapture.h"

namespace {

struct NotAnException {};

struct Recorded {
    std::string object;
    std::string callback;
    std::string message;
};

// Records every fault reported at the boundary while it lives.
class FaultLog {
public:
    // The callback captures this, so the object has to stay where it was built for as long as the
    // subscription lasts.
    FaultLog()
        : m_subscription(engine::ComponentFaults::Caught().Subscribe([this](const engine::ComponentFault& fault) {
              m_faults.push_back({std::string(fault.object), std::string(fault.callback), std::string(fault.message)});
          })) {}
    [[nodiscard]] const std::vector<Recorded>& Faults() const { return m_faults; }

private:
    std::vector<Recorded> m_faults;
    // Declared after m_faults so that it is built last and destroyed first; the callback writes
    // into m_faults and must not outlive it.
    ZRCore::Subscription m_subscription;
};

struct ThrowCase {
    const char* label;
    void (*call)();
    const char* message;
};

class GuardedThrowTest : public testing::TestWithParam<ThrowCase> {};

TEST_P(GuardedThrowTest, ContainsTheFaultAndNamesTheObjectAndTheCallback) {
    zrtest::LogCapture log;
    FaultLog faults;
    EXPECT_FALSE(engine::Guarded("Player", "Update", GetParam().call));
    ASSERT_EQ(faults.Faults().size(), 1u);
    EXPECT_EQ(faults.Faults()[0].object, "Player");
    EXPECT_EQ(faults.Faults()[0].callback, "Update");
    EXPECT_NE(faults.Faults()[0].message.find(GetParam().message), std::string::npos) << faults.Faults()[0].message;
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("Update of 'Player'"));
}

// The label becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Throws, GuardedThrowTest,
    testing::Values(ThrowCase{"StandardException", [] { throw std::runtime_error("wheel fell off"); },
                              "wheel fell off"},
                    ThrowCase{"Integer", [] { throw 42; }, "not a std::exception"},
                    ThrowCase{"OtherType", [] { throw NotAnException{}; }, "not a std::exception"}),
    [](const testing::TestParamInfo<ThrowCase>& info) { return info.param.label; });

TEST(GuardedTest, NamesAreOnlyMadeWhenSomethingWasThrown) {
    zrtest::LogCapture log;
    int made = 0;
    const auto object = [&] {
        ++made;
        return std::string("Director on 'Intro'");
    };
    EXPECT_TRUE(engine::Guarded(object, "played", [] {}));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(engine::Guarded(object, "played", [] { throw NotAnException{}; }));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(log.Contains("played of 'Director on 'Intro''"));
}

TEST(GuardedTest, ASubscriberOrLogHandlerThatThrowsStaysInside) {
    zrtest::LogCapture log;
    FaultLog faults;
    // Both handlers throw ints, so catching std::exception alone would let them through.
    const auto throwingSubscriber =
        engine::ComponentFaults::Caught().Subscribe([](const engine::ComponentFault&) { throw 1; });
    const auto throwingLogHandler =
        engine::Debug::MessageReceived().Subscribe([](engine::LogType, const std::string&) { throw 2; });
    EXPECT_FALSE(engine::Guarded("Car", "OnDestroy", [] { throw std::logic_error("broken"); }));
    EXPECT_EQ(faults.Faults().size(), 1u);
}

}  // namespace
