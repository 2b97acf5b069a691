/*
 * Starts the engine before each test and, after it, runs the registered steps, stops the engine
 * and resets the state that would reach the next test.
 */
#include "tests/support/EngineTest.h"

#include <utility>
#include <vector>

#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace zrtest {
namespace {

// Built on first use, so a static initializer in another source file can already register a step.
std::vector<std::function<void()>>& TearDownSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

}  // namespace

void EngineTest::AddTearDownStep(std::function<void()> step) { TearDownSteps().push_back(std::move(step)); }

void EngineTest::SetUp() { engine::Engine::Start(); }

void EngineTest::TearDown() {
    for (const auto& step : TearDownSteps()) step();
    engine::Engine::Stop();
    engine::Time::SetTimeScale(1.0f);
    engine::SceneRegistry::Clear();
    engine::TemplateRegistry::Clear();
}

}  // namespace zrtest
