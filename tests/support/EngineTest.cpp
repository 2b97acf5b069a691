#include "tests/support/EngineTest.h"

#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "sdk/core/Umbrella.h"

namespace zrtest {

void EngineTest::SetUp() { engine::Engine::Start(); }

void EngineTest::TearDown() {
    // The facade keeps the first service of each part it was handed, which the fixture is about to
    // destroy: a later test in the same process would otherwise reach the freed one.
    ZRCore::Umbrella::Withdraw();
    engine::Engine::Stop();
    engine::Time::SetTimeScale(1.0f);
    engine::SceneRegistry::Clear();
    engine::TemplateRegistry::Clear();
}

}  // namespace zrtest
